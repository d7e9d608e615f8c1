/*
 * Out-of-line definition of the abstract base's virtual destructor.
 */
#include "app/tables/table_content.h"

TableContent::~TableContent() = default;

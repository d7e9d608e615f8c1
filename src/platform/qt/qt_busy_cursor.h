#pragma once

#include "model/klepsydr.h"

// The hourglass of long operations as Qt's application override cursor.
// Pushes nest: each Pop puts back the cursor before the matching Push.
class QtBusyCursor final : public BusyCursor {
public:
    void Push() override;
    void Pop() override;
};

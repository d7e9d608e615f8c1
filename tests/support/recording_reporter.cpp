#include "support/recording_reporter.h"

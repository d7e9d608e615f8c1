#pragma once

// Settings of the user's runs, kept between runs in the user's configuration
// ($XDG_CONFIG_HOME/kordat/kordat.conf), never in the plan file, whose layout
// is fixed.

// "Tylko puste komórki" of the duty plan window; off unless the user set it.
bool OnlyEmptyCellsSetting();
void SetOnlyEmptyCellsSetting(bool on);

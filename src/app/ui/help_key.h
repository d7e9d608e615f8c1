#pragma once

class HelpTopics;
class QWidget;

// F1 anywhere in `window` (its grid included) opens the help page of
// `context`. Modeless windows and modal dialogs alike use it.
void InstallHelpKey(QWidget& window, HelpTopics& help, int context);

#pragma once

class QCoreApplication;

// Loads Qt's own Polish texts (qtbase_pl from Qt's translations folder) into
// the application, so standard dialogs and buttons speak Polish. Returns false
// when the translations are not installed; the program then runs with Qt's
// English texts.
bool LoadPolishTranslations(QCoreApplication& app);

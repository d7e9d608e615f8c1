/*
 * Installs Qt's base Polish translation file on the application and reports whether that worked.
 */
#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LoadPolishTranslations(QCoreApplication& app)
{
    // The translator is parented to the application and lives as long as it does. It is deleted
    // here only when loading fails, and the result of installing it is returned.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

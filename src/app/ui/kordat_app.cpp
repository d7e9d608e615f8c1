#include "app/ui/kordat_app.h"

#include "app/command_line.h"
#include "app/ui/areas_window.h"
#include "app/ui/limits_window.h"
#include "app/ui/main_window.h"
#include "app/ui/moments_window.h"
#include "app/ui/new_plan_dialog.h"
#include "app/ui/room_picker_dialog.h"
#include "model/errors.h"
#include "model/safe_file.h"
#include "platform/qt/qt_busy_cursor.h"
#include "platform/qt/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <filesystem>

namespace {

// Qt cannot carry an exception through its event loop: one escaping an event
// handler is caught here, reported and ends the run with a failure status.
class KordatApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (!failed_) {
                failed_ = true;
                EMerinError{ErrorCode::Unknown};
                QCoreApplication::exit(1);
            }
            return true;
        }
    }

    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
};

} // namespace

KordatApp::KordatApp(TParametryUruchomieniowe params)
    : doc_(TOgolne(std::move(params))),
      help_(std::filesystem::path(doc_.Ogolne().RunParameters.DataFolder)),
      context_{doc_, help_, hub_}
{
    main_ = std::make_unique<Tffdmain>(context_);
    // The other windows in the program's creation order.
    moments_ = std::make_unique<Tffdmomenty>(context_);
    limits_ = std::make_unique<Tffdnaucz>(context_);
    newPlan_ = std::make_unique<Tffdnowy>(context_, main_.get());
    roomPicker_ = std::make_unique<Tffdodaj>(context_);
    areas_ = std::make_unique<Tffdrejon>(context_, *roomPicker_);
    hub_.Register(WindowId::Moments, moments_.get());
    hub_.Register(WindowId::Limits, limits_.get());
    hub_.Register(WindowId::RoomPicker, roomPicker_.get());
    hub_.Register(WindowId::Areas, areas_.get());
    for (KordatWindow* window : {static_cast<KordatWindow*>(moments_.get()), static_cast<KordatWindow*>(limits_.get()),
                                 static_cast<KordatWindow*>(areas_.get())})
        hub_.AddPlanListener(window);
    hub_.RunNewPlanWizard = [this] { return newPlan_->RunNewPlanWizard(); };
    if (doc_.Ogolne().RunParameters.FileGiven)
        main_->SetStartFile(QFile::decodeName(QByteArray::fromStdString(doc_.Ogolne().RunParameters.FileName)));
    main_->EnableDataCommands(false);
}

KordatApp::~KordatApp() = default;

int RunKordat(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    KordatApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kordat"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kordat"));
    LoadPolishTranslations(app);
    QtBusyCursor busyCursor;
    SetBusyCursor(&busyCursor);

    std::vector<std::string> args;
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        args.push_back(QFile::encodeName(arg).toStdString());
    args = ShellRelativeArgs(args, QFile::encodeName(QDir::currentPath()).toStdString());

    try {
        KordatApp kordat{TParametryUruchomieniowe(args)};
        QApplication::setQuitOnLastWindowClosed(false);
        kordat.Main().OnClosed = [] { QCoreApplication::quit(); };
        kordat.Main().show();
        const int status = QApplication::exec();
        SetBusyCursor(nullptr);
        return app.Failed() ? 1 : status;
    } catch (...) {
        SetBusyCursor(nullptr);
        EMerinError{ErrorCode::Unknown};
        return 1;
    }
}

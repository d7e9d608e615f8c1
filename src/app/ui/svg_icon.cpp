/*
 * Builds QIcons drawn from an SVG resource at whatever size is asked, so they stay sharp at any
 * scale. SvgIcon registers the icon resources once, then wraps an SvgIconEngine. Both pixmap paths
 * of the engine end in paint, which dims disabled icons.
 */
#include "app/ui/svg_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace {

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& resource) : resource_(resource), renderer_(std::make_shared<QSvgRenderer>(resource)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // A disabled icon is drawn at 0.35 of the current opacity, so a fully opaque painter draws
        // it at 0.35.
        if (mode == QIcon::Disabled)
            painter->setOpacity(painter->opacity() * 0.35);
        renderer_->render(painter, QRectF(rect));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Renders in device pixels and then tags the ratio, so at scale 2 a 16x16 request paints
        // 32x32 and still lays out as 16x16.
        QPixmap pixmap = this->pixmap(size * scale, mode, state);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    // The copy shares the parsed renderer through the shared pointer instead of loading the
    // resource again.
    QIconEngine* clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("KordatSvg"); }

private:
    QString resource_;
    std::shared_ptr<QSvgRenderer> renderer_;
};

} // namespace

// The glyphs live in a static library, whose resources are registered by hand.
static void EnsureIconResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

QIcon SvgIcon(const QString& resource)
{
    EnsureIconResources();
    return QIcon(new SvgIconEngine(resource));
}

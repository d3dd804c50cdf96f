/*
 * Puts off making the two tool bar extension icons. For these standardIcon returns an icon around
 * an engine that holds just the base style and the icon's number; other icons come from the proxy
 * style at once. The engine's drawing and measuring calls go through Real(), which fetches the
 * icon on first use and keeps it.
 */
#include "app/deferred_icon_style.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <optional>

namespace app {
namespace {

// An icon that asks the style for the real one when it is first drawn or
// measured.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    // The copy starts without the fetched icon and asks the style again on its own first use.
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, which_); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

private:
    const QIcon& Real() {
        // Empty means not asked yet; a null icon is kept too, so each engine asks at most once.
        if (!real_) {
            real_ = style_ ? style_->standardIcon(which_) : QIcon();
        }
        return *real_;
    }

    // Turns null when the style is destroyed, which an icon may outlive.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> real_;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
        // The engine must get the base style: this one would answer Real() with another deferred
        // icon, without end.
        return QIcon(new DeferredIconEngine(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace app

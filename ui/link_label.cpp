/*
 * A click, a key press and the press action of assistive technology all end in Activate, which
 * emits clicked, so one connection serves them all. The label keeps a strong focus policy, but
 * setText and the Polish event run QLabel's code while the policy is briefly NoFocus, and
 * focusInEvent passes over QLabel's version. The three work together: leave one out and QLabel
 * makes its text document there.
 */
#include "ui/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// The link as assistive technology sees it: its role, its text as its name,
// and pressing it as an action.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text which) const override {
        // An accessible name set on the widget wins over the label's text.
        if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const LinkLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(which);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<LinkLabel*>(widget())->Activate();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object) {
    // Qt asks with the class name of the object or of one of its bases, so a match makes the cast
    // below valid; null leaves the object to other factories.
    if (className == QLatin1String("LinkLabel") && object != nullptr && object->isWidgetType()) {
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    }
    return nullptr;
}

// Runs `step`, a step of QLabel's, as for a label that takes no focus, which
// QLabel gives no text document.
template <typename Step>
void WithoutFocus(QWidget* widget, Step step) {
    const Qt::FocusPolicy policy = widget->focusPolicy();
    // The old policy comes back only after the step returns, so a step that threw would leave the
    // label out of the Tab order.
    widget->setFocusPolicy(Qt::NoFocus);
    step();
    widget->setFocusPolicy(policy);
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::setText(const QString& text) {
    WithoutFocus(this, [&] { QLabel::setText(text); });
}

bool LinkLabel::event(QEvent* event) {
    bool handled = false;
    if (event->type() == QEvent::Polish) {
        WithoutFocus(this, [&] { handled = QLabel::event(event); });
    } else {
        handled = QLabel::event(event);
    }
    return handled;
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    // QLabel's own makes the text document; the frame's shows the focus.
    QFrame::focusInEvent(event);
}

void LinkLabel::Activate() { emit clicked(); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press keeps the mouse with the label, so a release can arrive from outside it; the
    // position test drops a click dragged off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Activate();
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A key held down opens the link once.
            if (!event->isAutoRepeat()) {
                Activate();
            }
            // Repeats are accepted too: passed on, Enter could reach a parent dialog, which would
            // press its default button.
            event->accept();
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(backgroundRole());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

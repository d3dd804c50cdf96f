// The one place where errors from the windows' handlers are caught.
//
// Qt does not let an exception unwind through its own frames (a slot called
// by a signal, an event handler), so a handler is never connected directly:
// ConnectHandler wraps it, runs it, and shows anything it throws with
// ShowErrorBox; the event loop then carries on. Handlers themselves catch
// nothing.
#pragma once

#include <QObject>
#include <exception>
#include <type_traits>
#include <utility>

namespace app {

// Shows an error that a handler threw in an error box.
void ShowHandlerError(std::exception_ptr error) noexcept;

// Runs `handler`; an error it throws is shown in an error box.
template <typename Handler>
void RunHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ShowHandlerError(std::current_exception());
    }
}

// Connects `signal` of `sender` to `handler`, run in the context of
// `receiver` and guarded by RunHandler. The handler takes the signal's
// arguments, or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, const QObject* receiver,
                                       Handler handler) {
    return QObject::connect(sender, signal, receiver, [handler](auto&&... args) {
        RunHandler([&] {
            if constexpr (std::is_invocable_v<Handler, decltype(args)...>) {
                handler(std::forward<decltype(args)>(args)...);
            } else {
                handler();
            }
        });
    });
}

}  // namespace app

#pragma once
// Every event handler is connected through Guard: an exception that leaves the handler is shown
// in the error box and the event loop goes on. Nothing ever unwinds through Qt's own frames.
#include "MessageBoxes.h"

#include <QString>
#include <exception>
#include <utility>

namespace vcl {

template <class F> void Guard(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
}

// A slot for connect(): calls (object->*method)(args...) inside Guard.
template <class T, class... Args> auto Guarded(T* object, void (T::*method)(Args...)) {
    return [object, method](Args... args) { Guard([&] { (object->*method)(args...); }); };
}

} // namespace vcl

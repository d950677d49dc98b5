#pragma once
// Every event handler is connected through Guard: an exception that leaves the handler is shown
// in the error box and the event loop goes on. Nothing ever unwinds through Qt's own frames.
#include "MessageBoxes.h"

#include <QObject>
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

// Connects signal to slot so that the slot runs inside Guard.
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*slot)(Args...)) {
    return QObject::connect(sender, signal, receiver, Guarded(receiver, slot));
}

} // namespace vcl

#pragma once
// Every event handler is connected through guard: an exception that leaves the handler is shown
// in the error box and the event loop goes on. Nothing ever unwinds through Qt's own frames.
#include "ErrorOffer.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <exception>
#include <utility>

namespace vcl {

template <class F> void guard(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        if (const auto* offer = dynamic_cast<const ErrorOffer*>(&e))
            showErrorBoxWithOffer(QString::fromUtf8(e.what()), *offer);
        else
            showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        //: The error box for a failure that came with no text of its own.
        showErrorBox(QCoreApplication::translate("vcl::guard", "Unknown error"));
    }
}

// A slot for connect(): calls (object->*method)(args...) inside guard.
template <class T, class... Args> auto guarded(T* object, void (T::*method)(Args...)) {
    return [object, method](Args... args) { guard([&] { (object->*method)(args...); }); };
}

// Connects signal to slot so that the slot runs inside guard.
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*slot)(Args...)) {
    return QObject::connect(sender, signal, receiver, guarded(receiver, slot));
}

} // namespace vcl

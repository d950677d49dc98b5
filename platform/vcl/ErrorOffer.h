#pragma once
// An error that offers one thing to do about it (install what is missing, say): the error box
// shows a button for it beside OK. Free of widgets, so the layers below the window can raise
// such an error.
#include <QString>

namespace vcl {

class ErrorOffer {
public:
    // The button's text; empty when there is nothing to offer this time.
    virtual QString offerText() const = 0;
    // Runs on the UI thread once the box is closed with the button; must not block.
    virtual void takeOffer() const = 0;

protected:
    ~ErrorOffer() = default;
};

} // namespace vcl

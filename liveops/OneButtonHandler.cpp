/*
 * Looks up the button once at start and passes its clicks to the subclass; without a button it
 * logs an error and adds no listener.
 */
#include "liveops/OneButtonHandler.h"

#include "platform/core/Log.h"
#include "platform/present/Button.h"

using namespace platform;

void OneButtonHandler::Start() {
    Ref<Button> button = Object().GetComponent<Button>();
    if (!button) {
        Log::Error("------OneButtonHandler:::'" + Object().Name() +
                   "' carries no button; give the object a Button");
        return;
    }
    button->AddListener([self = Ref<OneButtonHandler>(this)] {
        if (self) self->BuyClicked();
    });
}

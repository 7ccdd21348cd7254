/*
 * Shows a record as a system alert and acts on the pressed button: a link is opened, otherwise a
 * callback goes to the listener. The handler keeps its own copies of buttons and listener.
 */
#include "ui/Alert.h"

#include "shell/Context.h"

namespace zumbalo::ui {

void Alert::show(const shell::AlertRecord& record, Listener listener) {
  engine::AlertOptions options{.title = record.title, .message = record.msg};
  for (const shell::AlertButton& button : record.btns) options.buttons.push_back(button.text);

  auto onPressed = [this, buttons = record.btns, listener = std::move(listener)](int place) {
    if (buttons.empty()) return;  // The system has put in an "OK" of its own.
    // Places count from 1: place 2 is `buttons[1]`.
    const shell::AlertButton& button = buttons.at(static_cast<std::size_t>(place) - 1);
    if (button.url) {
      context.openUrl(*button.url);
    } else if (button.cbk && listener) {
      listener(*button.cbk);
    }
  };
  answers += context.engine.dialogs.showAlert(std::move(options), std::move(onPressed));
}

}  // namespace zumbalo::ui

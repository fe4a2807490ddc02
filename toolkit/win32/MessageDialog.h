#pragma once

#include <string>

namespace win {

enum class MessageType { Warning, Confirmation };
enum class DialogResult { Ok, Yes, No, Cancel };

// The standard message dialog, owned by the application's active form.
// Warning: caption "Warning", exclamation icon, an "OK" button.
// Confirmation: caption "Confirm", question icon, "&Yes" and "&No"; closing
// the box counts as No.
DialogResult messageDlg(const std::string& text, MessageType type);

}  // namespace win

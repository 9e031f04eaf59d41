#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// Composes an e-mail in the desktop's mail program.
class EmailService {
public:
    EmailService() = delete;

    /// Opens a new mail to `destination` with `subject`; `body` is not used. False when it could not be
    /// handed on (no link opener, a bad address).
    static bool OpenEmail(std::string_view destination, std::string_view subject, std::string_view body);
    /// The mailto address it opens ("mailto:<destination>?subject=<subject>", both percent-encoded).
    static std::string MailAddress(std::string_view destination, std::string_view subject);
    /// The subject of the rating prompt's feedback mail.
    static constexpr const char* FEEDBACK_SUBJECT = "Feedback Zorbel";
    /// The rating prompt's feedback mail to the publisher's mailbox.
    static bool OpenFeedback();
};

} // namespace zorbel

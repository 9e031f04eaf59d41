/*
 * Builds a mailto address from a destination and a subject and hands it to the link opener.
 * OpenFeedback fills in the mailbox from the service catalogue and goes through OpenEmail.
 */
#include "services/EmailService.h"

#include <cstdio>

#include "platform/services/LinkOpener.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {

namespace {

// Everything but the unreserved characters is escaped, so no part of the text can add fields to the address.
std::string PercentEncode(std::string_view text, bool keepAt) {
    std::string out;
    // Reading bytes as unsigned keeps those above 127 at two hex digits, so a UTF-8 "é" becomes
    // "%C3%A9".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || (keepAt && c == '@');
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace

std::string EmailService::MailAddress(std::string_view destination, std::string_view subject) {
    return "mailto:" + PercentEncode(destination, true) + "?subject=" + PercentEncode(subject, false);
}

bool EmailService::OpenEmail(std::string_view destination, std::string_view subject, std::string_view) {
    LinkOpener* links = OnlineServices::Current().links;
    return links && links->Open(MailAddress(destination, subject));
}

bool EmailService::OpenFeedback() {
    const std::string& mailbox = OnlineServices::Catalogue().links().feedback;
    // With no mailbox in the catalogue nothing is opened and the result is false.
    return !mailbox.empty() && OpenEmail(mailbox, FEEDBACK_SUBJECT, "");
}

} // namespace zorbel

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/NrbfSchema.h"

namespace zorbel::nrbf {

/// A strict reader of the binary object-graph format: it accepts only the classes, members and libraries of
/// a schema, the record kinds a plain graph of them needs, lengths and counts that fit the bytes left and the
/// schema's caps, and zero bytes after the end record. Everything else is refused with a clear reason.
class NrbfReader {
public:
    static std::optional<NrbfDocument> Read(std::span<const std::uint8_t> bytes, const NrbfSchema& schema,
                                            std::string* error = nullptr);
};

} // namespace zorbel::nrbf

#pragma once

namespace zorbel {

class KeyValueStore;
class LevelCatalog;

/// `zorbel --show-progress`: the progress record of the data folder as one JSON object, read without
/// changing anything.
class ProgressReport {
public:
    ProgressReport() = delete;
    /// Prints the record (a new record's defaults when there is none); returns the exit code: 0, or 1 when
    /// the stored record can't be read (it is left as it is).
    static int Print(KeyValueStore* store, const LevelCatalog& catalog);
};

} // namespace zorbel

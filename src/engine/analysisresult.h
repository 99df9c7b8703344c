#pragma once

namespace zumvo {

// Why an analysis did not run. The engine only classifies; callers word the reason.
enum class AnalysisFailure {
    None,
    NoDadaravs,     // a keyword mode without keywords
    NoPath,         // an empty file name
    Missing,        // the file or a folder on its path does not exist
    NotReadable,    // no permission to read it
    Directory,      // the name is a folder
    NotRegularFile, // a device, FIFO or socket
    Empty,          // zero bytes long
    NoText,         // text mode yields nothing: the file starts with 0x1A
    OutOfMemory,
    ReadError, // the system refused to open or read it for another reason
};

struct AnalysisResult
{
    AnalysisFailure failure = AnalysisFailure::None;
    int error = 0; // errno where the system gave one

    bool ok() const { return failure == AnalysisFailure::None; }
    explicit operator bool() const { return ok(); }
    bool operator==(const AnalysisResult &) const = default;
};

} // namespace zumvo

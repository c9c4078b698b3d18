#pragma once
// Saving without ever destroying the previous file: the text goes to a
// temporary file in the same folder, which replaces the target only after
// everything was written and flushed.

#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace qv {

// Wraps the stream buffer of the file being written; tests use it to make
// the output fail after a number of bytes.
using StreamFilter = std::function<std::unique_ptr<std::streambuf>(std::streambuf& target)>;

// Calls `writer` with a stream on a temporary file beside `path`, then renames
// the temporary file over `path`. On any failure the temporary file is
// removed, `path` is left as it was, `error` says why and false is returned.
bool WriteFileSafely(const std::string& path, const std::function<bool(std::ostream&)>& writer,
                     std::string* error = nullptr, const StreamFilter& filter = StreamFilter());

} // namespace qv

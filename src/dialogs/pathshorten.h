#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace zumvo {

// One step of shortening a '/'-separated path for a narrow field (P is the leading "/"):
// 1. a full path of four or more names loses its second name to "...":
//    /a/b/c/d -> /a/.../c/d;
// 2. a full path of three names keeps the last two after "/...", of two names the last:
//    /a/b/c -> /.../b/c, /a/b -> /.../b;
// 3. with "..." in it, three or more names after "..." lose the first of them
//    (/a/.../c/d/e -> /a/.../d/e); fewer, and the part before "..." becomes P
//    (/a/.../d/e -> /.../d/e);
// 4. "/..." followed by two or more names keeps only what follows the first of them
//    (/.../d/e -> /.../e), after which nothing more is cut.
// A path of at most two characters, or of fewer than two names, is not shortened; nor is a
// path that does not start with '/'. Home folders are shown as they are (no "~").
std::optional<QString> shortenPathOnce(const QString &path);

// The path without its final '/' (unless it is "/"), shortened step by step until fits
// accepts it or no step is left.
QString shortenPathToFit(const QString &path, const std::function<bool(const QString &)> &fits);

} // namespace zumvo

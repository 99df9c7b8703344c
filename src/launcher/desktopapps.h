#pragma once

// The desktop's applications for a file, through GIO. No Qt here: GIO's headers clash with
// Qt's keywords, so this is the one file that includes them.

#include <string>
#include <vector>

namespace zumvo::desktop {

// An application to start on a file: the desktop entry's id (empty when there is none)
// and its command line as the entry writes it.
struct App
{
    std::string id;
    // The name a user knows it by (the entry's Name, in the user's language).
    std::string name;
    std::string commandLine;
    // The entry asks for a terminal, which only GIO's launch provides.
    bool terminal = false;
    bool found() const { return !id.empty(); }
};

// The content type of the file at path (bytes), guessed from its name when it cannot be
// read.
std::string contentType(const std::string &path);
// The default application for a content type. One that needs a terminal is passed over
// while another application claims the type: no terminal may be there to run it in.
App defaultFor(const std::string &contentType);
// An application that claims the content type and is no web browser: the default first,
// then the others for it, recommended ones first; one that needs a terminal only when there
// is no other.
App editorFor(const std::string &contentType);

// Starts app on the file; false with the reason in error when it cannot be started.
bool launch(const App &app, const std::string &path, std::string *error);

// The command line split as a shell would split it, without running one; false for a line
// that does not parse (an open quote) or holds nothing.
bool splitCommandLine(const std::string &line, std::vector<std::string> *argv);

} // namespace zumvo::desktop

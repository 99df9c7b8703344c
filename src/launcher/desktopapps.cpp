/*
 * Answers desktop questions through GIO: what content type a file has, which installed application
 * opens or edits that type, how to launch an application on a file and how to split a command line
 * into arguments. Each lookup builds an App value with appFrom, which gives an empty App for null.
 * Ref releases GObject references when a lookup returns. When choosing, an application that does
 * not set Terminal=true is preferred, and an application that handles the web is kept out of the
 * editor choice.
 */
#include "launcher/desktopapps.h"

#include <cstring>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace zumvo::desktop {
namespace {

// Owns one GObject reference.
template <typename T>
struct Ref
{
    T *p = nullptr;
    explicit Ref(T *object)
        : p(object)
    {}
    ~Ref()
    {
        if (p)
            g_object_unref(p);
    }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
};

// Copies every field into std::string, so the App outlives info.
App appFrom(GAppInfo *info)
{
    App app;
    if (!info)
        return app;
    const char *id = g_app_info_get_id(info);
    app.id = id ? id : "";
    const char *name = g_app_info_get_display_name(info);
    // An application with no display name is shown by its id.
    app.name = name ? name : app.id;
    // The entry's own Exec line: g_app_info_get_commandline may shorten it.
    if (G_IS_DESKTOP_APP_INFO(info)) {
        if (gchar *exec = g_desktop_app_info_get_string(G_DESKTOP_APP_INFO(info), "Exec")) {
            app.commandLine = exec;
            g_free(exec);
        }
        app.terminal =
            g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(info), "Terminal") != FALSE;
    }
    // For application infos that are not desktop entries, or that have no Exec key, GIO's own
    // command line is used.
    if (app.commandLine.empty()) {
        if (const char *line = g_app_info_get_commandline(info))
            app.commandLine = line;
    }
    return app;
}

bool needsTerminal(GAppInfo *info)
{
    return G_IS_DESKTOP_APP_INFO(info) &&
           g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(info), "Terminal") != FALSE;
}

bool isWebBrowser(GAppInfo *info)
{
    if (!G_IS_DESKTOP_APP_INFO(info))
        return false;
    if (const char *categories = g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(info))) {
        // A substring test: WebBrowser anywhere in the semicolon list counts.
        if (std::strstr(categories, "WebBrowser"))
            return true;
    }
    if (const char *const *types = g_app_info_get_supported_types(info)) {
        for (; *types; ++types)
            if (std::strcmp(*types, "x-scheme-handler/http") == 0 ||
                std::strcmp(*types, "x-scheme-handler/https") == 0)
                return true;
    }
    return false;
}

} // namespace

std::string contentType(const std::string &path)
{
    Ref<GFile> file(g_file_new_for_path(path.c_str()));
    // Null when the file cannot be queried, for example when it does not exist.
    Ref<GFileInfo> info(g_file_query_info(file.p, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                          G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    if (info.p) {
        if (const char *type = g_file_info_get_content_type(info.p))
            return type;
    }
    // Guessed from the name alone, since no data is passed.
    gchar *guess = g_content_type_guess(path.c_str(), nullptr, 0, nullptr);
    std::string type = guess ? guess : "";
    g_free(guess);
    return type;
}

// The first application for the type, recommended ones first, that accept() takes and that
// needs no terminal; failing that the first accepted one that needs one.
template <typename Accept>
App firstFor(const std::string &type, Accept accept)
{
    GList *apps = g_app_info_get_all_for_type(type.c_str());
    GAppInfo *withTerminal = nullptr;
    GAppInfo *chosen = nullptr;
    // Stops at the first accepted application that needs no terminal; until then, the first
    // accepted one that needs a terminal is kept.
    for (GList *l = apps; l && !chosen; l = l->next) {
        auto *info = static_cast<GAppInfo *>(l->data);
        if (!accept(info))
            continue;
        if (!needsTerminal(info))
            chosen = info;
        else if (!withTerminal)
            withTerminal = info;
    }
    // Must run before the list is freed: chosen is borrowed from it.
    const App found = appFrom(chosen ? chosen : withTerminal);
    g_list_free_full(apps, g_object_unref);
    return found;
}

App defaultFor(const std::string &type)
{
    if (type.empty())
        return {};
    Ref<GAppInfo> info(g_app_info_get_default_for_type(type.c_str(), FALSE));
    // A default that needs a terminal gives way to any application for the type that does not;
    // otherwise the default stays.
    if (info.p && needsTerminal(info.p)) {
        if (App other = firstFor(type, [](GAppInfo *) { return true; });
            other.found() && !other.terminal)
            return other;
    }
    return appFrom(info.p);
}

App editorFor(const std::string &type)
{
    if (type.empty())
        return {};
    Ref<GAppInfo> info(g_app_info_get_default_for_type(type.c_str(), FALSE));
    // Default is a browser: the first non-browser is returned, terminal or not, or an empty App.
    // Default needs a terminal: a non-terminal non-browser wins, else the default.
    const bool defaultFits = info.p && !isWebBrowser(info.p);
    if (defaultFits && !needsTerminal(info.p))
        return appFrom(info.p);
    const App other = firstFor(type, [](GAppInfo *app) { return !isWebBrowser(app); });
    if (other.found() && (!other.terminal || !defaultFits))
        return other;
    return defaultFits ? appFrom(info.p) : other;
}

bool launch(const App &app, const std::string &path, std::string *error)
{
    Ref<GDesktopAppInfo> info(g_desktop_app_info_new(app.id.c_str()));
    if (!info.p) {
        if (error)
            *error = "the desktop entry " + app.id + " is gone";
        return false;
    }
    // A GFile carries the name's bytes, and hands the program an absolute path.
    GFile *file = g_file_new_for_path(path.c_str());
    // A one-element list built on the stack for the single file.
    GList files{file, nullptr, nullptr};
    GError *gerror = nullptr;
    const bool ok = g_app_info_launch(G_APP_INFO(info.p), &files, nullptr, &gerror);
    g_object_unref(file);
    if (!ok) {
        if (error)
            *error = gerror ? gerror->message : "";
        g_clear_error(&gerror);
    }
    return ok;
}

bool splitCommandLine(const std::string &line, std::vector<std::string> *argv)
{
    argv->clear();
    gint count = 0;
    gchar **parts = nullptr;
    // On a parse failure, for example unbalanced quotes, argv stays empty.
    if (!g_shell_parse_argv(line.c_str(), &count, &parts, nullptr))
        return false;
    for (gint i = 0; i < count; ++i)
        argv->emplace_back(parts[i]);
    g_strfreev(parts);
    // False also when the line held no words.
    return !argv->empty();
}

} // namespace zumvo::desktop

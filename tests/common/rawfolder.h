/*
 * Makes files and folders through the C library with byte names that go into the path unchanged,
 * records each path it makes, and removes them in reverse order when destroyed. The body of the
 * destructor runs before the members are destroyed, so the folders are already empty by the time
 * the QTemporaryDir goes.
 */
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

// A folder for names Qt cannot encode; it removes them itself, as QTemporaryDir cannot.
struct RawFolder
{
    QTemporaryDir dir;
    std::vector<std::string> made;

    std::string path(const std::string &name) const
    {
        return QFile::encodeName(dir.path()).toStdString() + '/' + name;
    }
    void file(const std::string &name, const char *text = "<title>Red apple</title>")
    {
        std::FILE *f = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
        made.push_back(path(name));
    }
    void folder(const std::string &name)
    {
        ASSERT_EQ(::mkdir(path(name).c_str(), 0700), 0);
        made.push_back(path(name));
    }
    ~RawFolder()
    {
        // Reverse order removes whatever was made inside a folder before that folder, because
        // removing a folder that still holds entries fails.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            ::remove(it->c_str());
    }
};

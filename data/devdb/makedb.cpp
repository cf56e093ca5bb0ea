// Builds an SQLite database file from SQL scripts: makedb OUTPUT SCRIPT...
// The file is written beside OUTPUT under a temporary name and renamed over it when every
// script has run, so a failed build never leaves a half-made database behind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sqlite3.h>
#include <sstream>
#include <string>

namespace {
bool runScript(sqlite3* database, const char* path) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "makedb: cannot read " << path << '\n';
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    char* message = nullptr;
    if (sqlite3_exec(database, text.str().c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::cerr << "makedb: " << path << ": " << (message ? message : "failed") << '\n';
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool build(const std::string& target, int scriptCount, char** scripts) {
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open(target.c_str(), &database) == SQLITE_OK;
    bool ok = opened;
    for (int i = 0; ok && i < scriptCount; ++i)
        ok = runScript(database, scripts[i]);
    if (!opened)
        std::cerr << "makedb: cannot create " << target << '\n';
    sqlite3_close(database);
    return ok;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: makedb OUTPUT SCRIPT...\n";
        return 2;
    }
    const std::string output = argv[1];
    const std::string temporary = output + ".tmp";
    std::filesystem::remove(temporary);
    if (!build(temporary, argc - 2, argv + 2)) {
        std::filesystem::remove(temporary);
        return 1;
    }
    std::filesystem::rename(temporary, output);
    return 0;
}

// The reference a C++ programmer would write: read each file whole, split on the same
// word characters (ASCII letters and digits, bytes 0x80-0xFF), count in an unordered_map.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

int main(int argc, char **argv)
{
    long long words = 0;
    long long distinct = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        std::unordered_map<std::string, int> counts;
        std::string word;
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                u >= 0x80) {
                word.push_back(c);
            } else if (!word.empty()) {
                ++counts[word];
                ++words;
                word.clear();
            }
        }
        if (!word.empty()) {
            ++counts[word];
            ++words;
        }
        distinct += static_cast<long long>(counts.size());
    }
    std::fprintf(stderr, "words=%lld distinct=%lld\n", words, distinct);
    return 0;
}

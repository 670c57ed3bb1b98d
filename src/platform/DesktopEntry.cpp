/*
 * Parses desktop entries. The file is read up to a size cap, and lines of the [Desktop Entry]
 * group become raw key-value pairs whose values are unescaped only when asked for. execWords
 * splits an Exec value into words by its quoting rules and drops field codes. commandProgram then
 * finds the program those words run, stepping over an env prefix with its options and assignments.
 */
#include "platform/DesktopEntry.h"

#include "platform/FileOps.h"

namespace sorbeta::platform {
namespace {

// The most bytes readSmallFile may read for one entry; when it fails, no entry is returned.
constexpr std::size_t kDesktopFileLimit = 256 * 1024;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The escapes every string value may hold.
std::string unescapedValue(const std::string& raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A backslash that ends the value is kept as it is.
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        switch (raw[++i]) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            // An unknown escape keeps both characters, so "\q" stays "\q".
            default: out += '\\'; out += raw[i];
        }
    }
    return out;
}

bool isAssignment(const std::string& word) {
    const std::size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    for (std::size_t i = 0; i < eq; ++i) {
        const char c = word[i];
        // Names follow shell rules: a letter or underscore first, digits only after. "A1=x" is an
        // assignment; "1A=x" is not.
        if (!(c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (i > 0 && c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Drops field codes from one word; a word that was only a field code goes.
std::optional<std::string> withoutFieldCodes(const std::string& word, bool quoted) {
    std::string out;
    bool onlyCode = !word.empty();
    for (std::size_t i = 0; i < word.size(); ++i) {
        // A % that ends the word is kept as text.
        if (word[i] != '%' || i + 1 == word.size()) {
            out += word[i];
            onlyCode = false;
            continue;
        }
        // %% becomes one %; any other code, such as %f or %U, is dropped, and onlyCode stays true
        // if nothing else was seen.
        if (word[++i] == '%') {
            out += '%';
            onlyCode = false;
        }
    }
    // An unquoted word made only of codes is removed; a quoted "%f" stays as an empty word.
    if (onlyCode && !quoted) return std::nullopt;
    return out;
}

}  // namespace

std::string DesktopEntry::value(const std::string& key) const {
    const auto it = keys.find(key);
    return it == keys.end() ? std::string() : unescapedValue(it->second);
}

bool DesktopEntry::isTrue(const std::string& key) const { return value(key) == "true"; }

QString DesktopEntry::localizedName(const QString& locale) const {
    const std::string full = locale.toStdString();
    // For "zh_CN" the keys tried are Name[zh_CN], Name[zh], then Name. A locale without an
    // underscore tries its own name twice.
    const std::string language = full.substr(0, full.find('_'));
    for (const std::string& key : {"Name[" + full + "]", "Name[" + language + "]", std::string("Name")}) {
        const std::string name = value(key);
        if (!name.empty()) return QString::fromUtf8(name.data(), qsizetype(name.size()));
    }
    return {};
}

std::string DesktopEntry::execProgram() const { return commandProgram(execWords(value("Exec"))); }

std::optional<DesktopEntry> parseDesktopEntry(const std::string& text) {
    DesktopEntry entry;
    bool found = false;
    bool inEntry = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a newline ends at the text's end; start then passes the size and the
        // loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Keys of other groups are ignored; a later [Desktop Entry] group resumes collecting
            // into the same entry.
            inEntry = line == "[Desktop Entry]";
            found = found || inEntry;
            continue;
        }
        const std::size_t eq = line.find('=');
        // Lines without '=' or starting with '=' are skipped.
        if (!inEntry || eq == std::string::npos || eq == 0) continue;
        // The first of a key wins, as readers of the format do.
        entry.keys.emplace(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)));
    }
    // A file without a [Desktop Entry] group gives no entry.
    if (!found) return std::nullopt;
    return entry;
}

std::optional<DesktopEntry> readDesktopEntry(const Path& path) {
    std::string text;
    if (!readSmallFile(path, kDesktopFileLimit, text)) return std::nullopt;
    return parseDesktopEntry(text);
}

std::vector<std::string> execWords(const std::string& exec) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    bool wordQuoted = false;
    // finish ends the current word. A quoted "" still makes an empty word, because the quote set
    // inWord.
    const auto finish = [&] {
        if (inWord) {
            if (auto kept = withoutFieldCodes(word, wordQuoted)) words.push_back(std::move(*kept));
        }
        word.clear();
        inWord = wordQuoted = false;
    };
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size() &&
                       std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
                word += exec[++i];
            } else {
                word += c;
            }
        } else if (c == '"') {
            // Quoted and plain text join into one word: a"b c" gives the single word "ab c".
            quoted = inWord = wordQuoted = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            // Unquoted spaces end a word; repeated spaces make no empty words, since inWord is
            // false between them.
            finish();
        } else {
            word += c;
            inWord = true;
        }
    }
    finish();
    return words;
}

std::string commandProgram(const std::vector<std::string>& words) {
    // A working copy, because -S splices its split words into it.
    std::vector<std::string> rest = words;
    std::size_t i = 0;
    if (i < rest.size() && (rest[i] == "env" || rest[i] == "/usr/bin/env")) {
        ++i;
        // Options and NAME=value words after env are stepped over; the first other word is the
        // program. env -u X FOO=1 /bin/app gives /bin/app.
        while (i < rest.size() && (isAssignment(rest[i]) || (rest[i].size() > 1 && rest[i].front() == '-'))) {
            const std::string option = rest[i++];
            std::optional<std::string> split;  // the command line -S gives in one word
            if (option == "-S" || option == "--split-string") {
                if (i < rest.size()) split = rest[i++];
            } else if (option.starts_with("--split-string=")) {
                split = option.substr(std::string_view("--split-string=").size());
            } else if (option.starts_with("-S")) {
                split = option.substr(2);
            } else if (option == "-u" || option == "--unset" || option == "-C" || option == "--chdir" ||
                       option == "-a" || option == "--argv0") {
                ++i;  // takes the next word as its value: a name, a folder
            }
            if (split) {
                // The split string is split by the same rules and spliced in at i, so env -S "A=1
                // prog" steps over A=1 and returns prog.
                const std::vector<std::string> inner = execWords(*split);
                rest.insert(rest.begin() + std::ptrdiff_t(i), inner.begin(), inner.end());
            }
        }
    }
    // Empty when there are no words or env's options use them all.
    return i < rest.size() ? rest[i] : std::string();
}

}  // namespace sorbeta::platform

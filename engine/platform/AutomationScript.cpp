/*
 * Turns script text into a list of commands, checking it as a whole before anything is played.
 * Load reads the file and gives its text to Parse, which splits each line into words, picks the
 * command by the first word and converts the rest with the small parsers above it. Those parsers
 * and the word count checks throw a runtime_error that carries the line number, so the first bad
 * line stops the parse and no partial script comes back. Help holds the language description shown
 * to people and has to be kept in step with Parse.
 */
#include "platform/AutomationScript.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "core/LogValue.h"

namespace engine {

namespace {

// Blanks separate words, and a quote opens a quoted word only where a word starts. So tap
// "Canvas/Play Menu" gives two words, while a quote in the middle of a bare word is an ordinary
// character. Nothing can escape a quote inside quotes, and "" gives an empty word.
std::vector<std::string> SplitWords(const std::string& line, int lineNo) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                throw std::runtime_error("script:" + std::to_string(lineNo) + ": unclosed quote");
            }
            // Takes the text between the quotes without them. Whatever follows the closing quote
            // starts a new word even with no blank between.
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t end = line.find_first_of(" \t", i);
            if (end == std::string::npos) end = line.size();
            word = line.substr(i, end - i);
            i = end;
        }
        words.push_back(word);
    }
    return words;
}

// Numbers as scripts write them: plain decimal digits with at most one point ("2", "0.5", ".5").
// No sign, exponent, hex, inf or nan, and nothing above `max`, so every number read converts to
// the type it is kept in without overflow. Read straight into that type, so the shortest text of
// a value reads back as the same value.
template <class T>
bool ParseDecimal(const std::string& word, double max, T& out) {
    // For a whole number type a point is refused like a letter, so "2.5" or "2." is not a number
    // of frames.
    constexpr bool whole = std::is_integral_v<T>;
    size_t digits = 0, points = 0;
    for (char ch : word) {
        if (ch >= '0' && ch <= '9') {
            ++digits;
        } else if (ch == '.' && !whole) {
            ++points;
        } else {
            return false;
        }
    }
    // A lone "." has no digit and "1.2.3" has two points, so both fail here. More than 32
    // characters are refused even if the value would fit, as with a long run of zeros.
    if (digits == 0 || points > 1 || word.size() > 32) return false;
    T value = 0;
    std::from_chars_result read{};
    if constexpr (whole) {
        read = std::from_chars(word.data(), word.data() + word.size(), value);
    } else {
        read = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
    }
    // from_chars stops quietly at the first character it cannot use, so the end pointer must have
    // reached the end of the word. A value too big for the type comes back as an error code. The
    // limit itself is accepted.
    if (read.ec != std::errc() || read.ptr != word.data() + word.size() || !(static_cast<double>(value) <= max)) {
        return false;
    }
    // Written only on success; a failed parse leaves the caller's variable as it was.
    out = value;
    return true;
}

// Never returns, which is why ParsePadButton can end with this call and no return value.
[[noreturn]] void NotA(const std::string& word, int lineNo, const std::string& what) {
    throw std::runtime_error("script:" + std::to_string(lineNo) + ": \"" + LogValue(word) + "\" is not " + what);
}

// Zero is accepted, and makes a wait complete on the frame it starts.
float ParseSeconds(const std::string& word, int lineNo) {
    float v = 0;
    if (!ParseDecimal(word, AutomationScript::kMaxSeconds, v)) NotA(word, lineNo, "a number of seconds");
    return v;
}

int ParseFrames(const std::string& word, int lineNo) {
    int v = 0;
    if (!ParseDecimal(word, AutomationScript::kMaxFrames, v)) NotA(word, lineNo, "a number of frames");
    return v;
}

// Both 0 and max are accepted. A minus sign is refused by ParseDecimal, so no point left of or
// above the canvas gets through.
float ParseCoordinate(const std::string& word, double max, int lineNo, const char* axis) {
    float v = 0;
    if (!ParseDecimal(word, max, v)) {
        NotA(word, lineNo, std::string("a canvas ") + axis + " from 0 to " + std::to_string(static_cast<int>(max)));
    }
    return v;
}

// The stick's lean on one axis: a plain decimal from 0 to 1, or below 0 with a minus sign.
float ParseLean(const std::string& word, int lineNo) {
    // One minus sign is taken off here because ParseDecimal accepts none. "-0.5" is read as 0.5
    // and then negated, while "--1" leaves "-1" and "-" leaves nothing, so both are refused.
    const bool minus = !word.empty() && word[0] == '-';
    float v = 0;
    if (!ParseDecimal(minus ? word.substr(1) : word, 1.0, v)) NotA(word, lineNo, "a stick position from -1 to 1");
    return minus ? -v : v;
}

PadControl ParsePadButton(const std::string& word, int lineNo) {
    if (auto button = PadButtonFromName(word)) return *button;
    NotA(word, lineNo, "a controller button (" + PadButtonNames() + ")");
}

// pad plug | pad unplug | pad BUTTON | pad hold BUTTON SECONDS | pad stick X Y SECONDS
void ParsePad(const std::vector<std::string>& words, int lineNo, AutomationCommand& c) {
    using Op = AutomationCommand::Op;
    // Always throws, so the code after each size check can index the words it needs.
    auto usage = [&](const char* text) {
        throw std::runtime_error("script:" + std::to_string(lineNo) + ": usage: " + text);
    };
    constexpr const char* kAll = "pad plug | pad unplug | pad BUTTON | pad hold BUTTON SECONDS | pad stick X Y SECONDS";
    if (words.size() < 2) usage(kAll);
    const std::string& what = words[1];
    if (what == "plug" || what == "unplug") {
        if (words.size() != 2) usage(what == "plug" ? "pad plug" : "pad unplug");
        c.op = what == "plug" ? Op::PadPlug : Op::PadUnplug;
    } else if (what == "hold") {
        if (words.size() != 4) usage("pad hold BUTTON SECONDS");
        c.op = Op::PadHold;
        c.button = ParsePadButton(words[2], lineNo);
        c.seconds = ParseSeconds(words[3], lineNo);
    } else if (what == "stick") {
        if (words.size() != 5) usage("pad stick X Y SECONDS");
        c.op = Op::PadStick;
        c.x = ParseLean(words[2], lineNo);
        c.y = ParseLean(words[3], lineNo);
        c.seconds = ParseSeconds(words[4], lineNo);
    } else {
        if (words.size() != 2) usage(kAll);
        // Any second word that is not plug, unplug, hold or stick is taken as a button name, so a
        // misspelt subcommand is reported as an unknown button.
        c.op = Op::PadPress;
        c.button = ParsePadButton(what, lineNo);
    }
}

// "\n", "\r" and "\\" stand for a line feed, a carriage return and a backslash.
std::string Unescape(const std::string& text) {
    // One pass from left to right, in which an escape uses up both of its characters. Two
    // backslashes followed by n therefore give a backslash and an n, not a line feed. A backslash
    // before any other character, or at the very end, is kept as it is.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' || next == 'r' || next == '\\') {
                out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

AutomationScript AutomationScript::Parse(const std::string& source) {
    AutomationScript script;
    std::istringstream in(source);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the numbers in messages match what an editor
        // shows.
        ++lineNo;
        // getline removes only the line feed; a script saved with CRLF endings would otherwise
        // keep the carriage return as part of its last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto words = SplitWords(line, lineNo);
        // A comment has to start the line. In wait 2 # pause the extra words count as arguments
        // and the line fails with the usage text.
        if (words.empty() || words[0][0] == '#') continue;
        const std::string& verb = words[0];
        // The count includes the command word itself, so need(2, ...) means exactly one argument.
        // It runs before any words[n] is read.
        auto need = [&](size_t n, const char* usage) {
            if (words.size() != n) {
                throw std::runtime_error("script:" + std::to_string(lineNo) + ": usage: " + usage);
            }
        };
        AutomationCommand c;
        // Kept so that a failure while playing can still name its script line.
        c.line = lineNo;
        if (verb == "tap") {
            need(2, "tap PATH");
            c.op = AutomationCommand::Op::Tap;
            c.target = words[1];
        } else if (verb == "tapat") {
            need(3, "tapat X Y");
            c.op = AutomationCommand::Op::TapAt;
            c.x = ParseCoordinate(words[1], kCanvasWidth, lineNo, "x");
            c.y = ParseCoordinate(words[2], kCanvasHeight, lineNo, "y");
        } else if (verb == "press") {
            need(2, "press KEY");
            c.op = AutomationCommand::Op::Press;
            // Only the name is stored; whether such a key exists is found out when the command is
            // played, unlike controller buttons, which are checked while parsing.
            c.target = words[1];
        } else if (verb == "hold") {
            need(3, "hold KEY SECONDS");
            c.op = AutomationCommand::Op::Hold;
            c.target = words[1];
            c.seconds = ParseSeconds(words[2], lineNo);
        } else if (verb == "wait") {
            need(2, "wait SECONDS");
            c.op = AutomationCommand::Op::Wait;
            c.seconds = ParseSeconds(words[1], lineNo);
        } else if (verb == "waitframes") {
            need(2, "waitframes N");
            c.op = AutomationCommand::Op::WaitFrames;
            c.frames = ParseFrames(words[1], lineNo);
        } else if (verb == "waitfor") {
            if (words.size() != 2 && words.size() != 3) {
                throw std::runtime_error("script:" + std::to_string(lineNo) + ": usage: waitfor PATH [SECONDS]");
            }
            c.op = AutomationCommand::Op::WaitFor;
            c.target = words[1];
            // The default of 30 seconds is also written in the Help text.
            c.seconds = words.size() == 3 ? ParseSeconds(words[2], lineNo) : 30.f;
        } else if (verb == "tapuntil") {
            if (words.size() < 4) {
                throw std::runtime_error("script:" + std::to_string(lineNo) +
                                         ": usage: tapuntil PATH SECONDS TAP [TAP ...]");
            }
            c.op = AutomationCommand::Op::TapUntil;
            c.target = words[1];
            c.seconds = ParseSeconds(words[2], lineNo);
            // The size check above guarantees at least one path here.
            c.taps.assign(words.begin() + 3, words.end());
        } else if (verb == "expect") {
            if (words.size() < 2)
                throw std::runtime_error("script:" + std::to_string(lineNo) + ": usage: expect PATH TEXT");
            c.op = AutomationCommand::Op::Expect;
            c.target = words[1];
            // Words are joined with single spaces, so unquoted runs of blanks shrink to one;
            // quotes keep them. With no words after the path the expected text is empty, which
            // means the label must be empty.
            for (size_t w = 2; w < words.size(); ++w) c.text += (w > 2 ? " " : "") + words[w];
            c.text = Unescape(c.text);
        } else if (verb == "screenshot") {
            need(2, "screenshot FILE.png");
            c.op = AutomationCommand::Op::Screenshot;
            c.target = words[1];
        } else if (verb == "pad") {
            ParsePad(words, lineNo, c);
        } else if (verb == "quit") {
            need(1, "quit");
            c.op = AutomationCommand::Op::Quit;
        } else {
            throw std::runtime_error("script:" + std::to_string(lineNo) + ": unknown command \"" + LogValue(verb) +
                                     "\"");
        }
        script.commands.push_back(c);
    }
    return script;
}

AutomationScript AutomationScript::Load(const std::string& path) {
    // Binary mode hands over the bytes unchanged on any platform, and Parse deals with carriage
    // returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read script " + path);
    std::stringstream buffer;
    // An empty file gives an empty script without an error, and the runner finishes on its first
    // step.
    buffer << in.rdbuf();
    return Parse(buffer.str());
}

const char* AutomationScript::Help() {
    // A raw string, so the \n and \r in the text are printed as typed. The canvas size, default
    // timeout and number limits are written out by hand and must be updated along with the
    // constants and checks in the parser.
    return R"(Script language (one command a line, # starts a comment, "quote words" with spaces):
  tap PATH             tap the object at PATH in the scene, e.g. tap "Canvas/Play Menu/Contracts"
  tapat X Y            tap the canvas point X, Y (0..1080 across, 0..1920 down from the top left),
                       whatever lies there
  press KEY            press and release a key (escape, return, space, m, lctrl, f11, ...)
  hold KEY SECONDS     hold a key down for SECONDS
  wait SECONDS         let SECONDS of real (unpaused) time pass
  waitframes N         let N frames pass
  waitfor PATH [SECS]  wait until the object at PATH is shown (default 30 s), fail on timeout
  tapuntil PATH SECS TAP...  until PATH is shown (fail after SECS), tap the first shown of the
                       TAP paths, at most one a frame: plays on through turns that come in any order
  expect PATH TEXT     the label at PATH must read TEXT exactly, else the run fails with exit code 1;
                       \n, \r and \\ in TEXT stand for a line feed, a carriage return and a backslash
  screenshot FILE      save the current frame as a PNG
  pad plug             plug in the virtual game controller (one a run; it stays until unplugged)
  pad unplug           pull it out: whatever it held comes up
  pad BUTTON           press and release one of its buttons: a (return), b (the back key),
                       x (3), y (4), start (p), back (the back key), dpup dpdown dpleft dpright
                       (the arrow keys)
  pad hold BUTTON SECS hold a button down for SECS; a held direction repeats like a held key
  pad stick X Y SECS   lean the left stick to X, Y (-1..1 each, y down; past 0.5 presses that
                       arrow key) for SECS, then let it go back to the middle
  quit                 end the run (exit code 0 unless something failed)
Numbers are plain decimals ("2", "0.5"): seconds up to 100000, frames whole up to 100000000;
a stick position below 0 takes a minus sign ("-0.5").
)";
}

}  // namespace engine

// The automation script language (kestrava --script FILE).
//  - A refused script throws only std::runtime_error "script:LINE: ...", on one line.
//  - An accepted script written back parses to the same commands.
#include <charconv>
#include <stdexcept>
#include <string>

#include "FuzzCheck.h"
#include "platform/AutomationScript.h"

using engine::AutomationCommand;
using engine::AutomationScript;

namespace {

// A word as a script writes it, or false when no script can spell it.
bool Word(const std::string& w, std::string& out) {
    // Quotes are needed when the word is empty or holds a space, a control character or 0x7f: an
    // empty word becomes "" and a b becomes "a b", while KV-1 goes out bare. Reading bytes as
    // unsigned keeps those from 0x80 up, as in UTF-8, from counting as control characters.
    bool quote = w.empty();
    for (unsigned char c : w) quote = quote || c <= 0x20 || c == 0x7f;
    if (!quote) {
        out += w;
        // A leading quote would read as the start of a quoted word, so it fails here; one further
        // in, as in a"b, passes.
        return w[0] != '"';
    }
    // Nothing is escaped between the quotes, so a quote or line break inside them cannot be
    // written.
    if (w.find('"') != std::string::npos || w.find('\n') != std::string::npos) return false;
    out += "\"" + w + "\"";
    return true;
}

std::string Number(float v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : "?";
}

// expect TEXT: line breaks and backslashes escaped, as one quoted word when it can be one.
bool ExpectText(const std::string& text, std::string& out) {
    // Escaping runs before Word, which refuses a raw line break but takes a backslash and an n.
    // Doubling backslashes keeps those two characters, when they are the text itself, distinct
    // from a real line break. A text with both a quote and a space still fails in Word.
    std::string escaped;
    for (char c : text) {
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\\') {
            escaped += "\\\\";
        } else {
            escaped += c;
        }
    }
    return Word(escaped, out);
}

// Appends one line per command, its fields in the order the script gives them. On false, out holds
// a partial script that must not be parsed.
bool Written(const AutomationScript& script, std::string& out) {
    using Op = AutomationCommand::Op;
    for (const AutomationCommand& c : script.commands) {
        bool ok = true;
        switch (c.op) {
            case Op::Tap:
                out += "tap ", ok = Word(c.target, out);
                break;
            case Op::TapAt:
                out += "tapat " + Number(c.x) + " " + Number(c.y);
                break;
            case Op::Press:
                out += "press ", ok = Word(c.target, out);
                break;
            case Op::Hold:
                out += "hold ", ok = Word(c.target, out), out += " " + Number(c.seconds);
                break;
            case Op::Wait:
                out += "wait " + Number(c.seconds);
                break;
            case Op::WaitFrames:
                out += "waitframes " + std::to_string(c.frames);
                break;
            case Op::WaitFor:
                out += "waitfor ", ok = Word(c.target, out), out += " " + Number(c.seconds);
                break;
            case Op::TapUntil:
                out += "tapuntil ", ok = Word(c.target, out), out += " " + Number(c.seconds);
                // Keeping the earlier ok in the condition stops a later good word from hiding a
                // target or tap that failed.
                for (const std::string& t : c.taps) out += " ", ok = ok && Word(t, out);
                break;
            case Op::Expect:
                out += "expect ", ok = Word(c.target, out), out += " ", ok = ok && ExpectText(c.text, out);
                break;
            case Op::Screenshot:
                out += "screenshot ", ok = Word(c.target, out);
                break;
            case Op::Quit:
                out += "quit";
                break;
            case Op::PadPlug:
                out += "pad plug";
                break;
            case Op::PadUnplug:
                out += "pad unplug";
                break;
            case Op::PadPress:
                out += std::string("pad ") + engine::PadBindingOf(c.button).name;
                break;
            case Op::PadHold:
                out += std::string("pad hold ") + engine::PadBindingOf(c.button).name + " " + Number(c.seconds);
                break;
            case Op::PadStick:
                out += "pad stick " + Number(c.x) + " " + Number(c.y) + " " + Number(c.seconds);
                break;
        }
        if (!ok) return false;
        out += "\n";
    }
    return true;
}

// Floats are compared exactly, with no tolerance, so a digit lost in Number shows as a difference.
bool Same(const AutomationCommand& a, const AutomationCommand& b) {
    return a.op == b.op && a.target == b.target && a.text == b.text && a.taps == b.taps && a.seconds == b.seconds &&
           a.frames == b.frames && a.x == b.x && a.y == b.y && a.button == b.button;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AutomationScript script;
    // Only std::runtime_error counts as a refusal; an exception of another type escapes and ends
    // the run as a crash.
    try {
        script = AutomationScript::Parse(std::string(fuzz::Text(data, size)));
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        FUZZ_CHECK(message.rfind("script:", 0) == 0, "the message does not name the line: " + message);
        FUZZ_CHECK(fuzz::OneLine(message), "the message breaks its line: " + message);
        return 0;
    }
    for (const AutomationCommand& c : script.commands) {
        // Written as what must hold, these ranges also catch NaN, for which both comparisons are
        // false.
        FUZZ_CHECK(c.seconds >= 0 && c.seconds <= AutomationScript::kMaxSeconds, "seconds out of range");
        FUZZ_CHECK(c.frames >= 0 && c.frames <= AutomationScript::kMaxFrames, "frames out of range");
        // TapAt keeps its position in the same x and y, so the -1 to 1 range applies to the stick
        // alone.
        if (c.op == AutomationCommand::Op::PadStick) {
            FUZZ_CHECK(c.x >= -1 && c.x <= 1 && c.y >= -1 && c.y <= 1, "stick lean out of range");
        }
    }
    std::string text;
    if (!Written(script, text)) return 0;  // a word no script can spell again
    AutomationScript back;
    try {
        back = AutomationScript::Parse(text);
    } catch (const std::runtime_error& e) {
        // This aborts, so the comparisons below run only on a script that parsed.
        FUZZ_CHECK(false, std::string("written back, the script is refused: ") + e.what());
    }
    // The counts must match first, because the loop indexes both lists by the length of one.
    FUZZ_CHECK(back.commands.size() == script.commands.size(), "written back, the script has other commands");
    for (size_t i = 0; i < back.commands.size(); ++i) {
        FUZZ_CHECK(Same(back.commands[i], script.commands[i]),
                   "written back, command " + std::to_string(i) + " differs");
    }
    return 0;
}

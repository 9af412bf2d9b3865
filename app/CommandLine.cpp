/*
 * Reads the arguments in one pass from left to right and fills a CommandLine, starting from its
 * defaults. Bad input is reported through error, not by an exception, and the first problem ends
 * the pass. Fields set before that point keep their values, so error has to be looked at before
 * the rest is used.
 */
#include "CommandLine.h"

#include <charconv>

#include "platform/AutomationScript.h"

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it again as an option. Whatever comes
        // next is taken, even another option: "--data-dir --headless" gives a folder named
        // "--headless". With nothing left, i stays put and error is set.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= args.size()) {
                c.error = a + " needs " + what;
                return {};
            }
            return args[++i];
        };
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--sign-in-fails") {
            c.signInFails = true;
        } else if (a == "--data-dir") {
            c.dataDir = value("a folder");
            // Left empty, the option would silently mean the user's own data folder.
            if (c.error.empty() && c.dataDir.empty()) c.error = "--data-dir needs a folder, not an empty name";
        } else if (a == "--script") {
            c.script = value("a file");
        } else if (a == "--save-log") {
            c.saveLog = value("a file");
        } else if (a == "--monkey") {
            std::string s = value("a number of actions");
            int64_t n = 0;
            // from_chars stops at the first character that does not fit, so "12x" gives 12 with
            // end on the x; only the comparison of end refuses it. A number too big for int64_t
            // comes back as a failure.
            auto [end, failure] = std::from_chars(s.data(), s.data() + s.size(), n);
            if (s.empty() || failure != std::errc() || end != s.data() + s.size() || n <= 0) {
                // When no argument followed, value() has already set the clearer message, which
                // must not be overwritten.
                if (c.error.empty()) c.error = "--monkey needs a whole number of actions above 0, not \"" + s + "\"";
            } else {
                c.monkey = n;
            }
        } else if (a == "--seed") {
            std::string s = value("a number");
            uint64_t seed = 0;
            auto [end, failure] = std::from_chars(s.data(), s.data() + s.size(), seed);
            // Unlike --monkey, 0 is accepted here. "-1" is refused, since from_chars takes a minus
            // sign only for signed types.
            if (s.empty() || failure != std::errc() || end != s.data() + s.size()) {
                if (c.error.empty()) c.error = "--seed needs a whole number below 2^64, not \"" + s + "\"";
            } else {
                c.seed = seed;
            }
        } else {
            c.error = "unknown argument \"" + a + "\"";
        }
        if (!c.error.empty()) break;
    }
    // Checked after the loop because the two options may come in either order.
    if (c.error.empty() && c.monkey > 0 && !c.script.empty()) c.error = "--monkey and --script do not go together";
    return c;
}

std::string CommandLine::Usage() {
    return std::string(
               "Usage: kestrava [--headless] [--data-dir DIR] [--seed N] [--script FILE | --monkey N] [--save-log "
               "FILE]\n"
               "                [--sign-in-fails]\n"
               "  --headless      run without a window (screenshots still work)\n"
               "  --data-dir DIR  keep the profile in DIR instead of the user's data folder\n"
               "  --seed N        replay the random numbers of a logged seed (default: a new seed each run)\n"
               "  --script FILE   play an automation script, then exit (1 when it fails)\n"
               "  --monkey N      play at random for N actions (taps, double taps, drags, keys), restarting\n"
               "                  the game when it quits and checking the game's invariants after each\n"
               "                  action; 1 and the last actions when one breaks (replay with --seed)\n"
               "  --save-log FILE append a line to FILE for every profile save, before it replaces the\n"
               "                  file: the saved state's digest and size (for tools that test saving)\n"
               "  --sign-in-fails the game-services account refuses every sign-in (to see that error)\n"
               "  --help          show this text\n\n") +
           engine::AutomationScript::Help();
}

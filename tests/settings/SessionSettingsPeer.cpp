// A second participant for the tests: reads a session settings document in the compact form from standard input,
// loads it into a new SessionSettings and writes what it holds then, in the indented form, followed by one line per
// window title given as an argument: the title, a tab, and "shown" or "hidden" as the received filter decides.

#include "settings/SessionSettings.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    XMLItem document;
    if (!document.parse(text.c_str())) {
        std::fputs("unparsable\n", stdout);
        return 1;
    }
    session::settings::SessionSettings settings;
    settings.load(document);
    std::fputs(settings.asXmlItem().generate(XMLItem::kIndentedForm, true).c_str(), stdout);
    for (int index = 1; index < argc; ++index) {
        const bool shown =
            settings.getApplicationFilteringPreferences()->validateWindowTitle(QString::fromUtf8(argv[index]));
        std::printf("%s\t%s\n", argv[index], shown ? "shown" : "hidden");
    }
    return 0;
}

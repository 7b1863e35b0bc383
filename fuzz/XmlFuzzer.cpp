// The XML reader, which reads the web service's answers, the server's requests and the files peers send.
#include "base/XMLItem.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    XMLItem root;
    root.parse(text.c_str());
    // Walking and writing the tree back touches every element the reader made.
    const XMLItem copy = root;
    for (const int form : {XMLItem::kIndentedForm, XMLItem::kCompactForm}) {
        XMLItem again;
        again.parse(copy.generate(form, true).c_str());
    }
    return 0;
}

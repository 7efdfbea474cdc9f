// A page's copy made to be shown from another place: a <base> element that points its relative
// links back at the folder the page came from.
#pragma once

#include <string>
#include <string_view>

namespace quorel::markup {

// Whether `page` holds a <base> element (any case) of its own.
bool HasBaseElement(std::string_view page);

// `page` with <base href="`address`"> right after its <head> tag, or, when it has none, at its
// start behind a byte-order mark and a <!DOCTYPE> (anything before the doctype would change how
// a browser lays the page out). A page that has a <base> of its own is given back as it is.
// `address` is put between double quotes as it is: it must hold none.
std::string WithBaseAddress(std::string page, std::string_view address);

}  // namespace quorel::markup

/*
 * Gathers shared SVG definitions by id and adds to a picture the ones it needs. Loading parses
 * each file of a folder and stores the elements under the root's `<defs>` as text, together with
 * the ids they declare and refer to. Completing a picture collects its own links in the same way,
 * follows them from definition to definition, and puts the text found before the closing tag. The
 * stored links spare it from parsing a definition again.
 */
#include "bake/Library.h"

#include <memory>
#include <vector>

#include <fmt/format.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace zumbalo::bake {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

std::string_view view(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

std::string_view valueOf(const xmlAttr& attribute) {
  return attribute.children ? view(attribute.children->content) : "";
}

Document parse(const std::string& svg) {
  // libxml2 returns null for malformed input. The flags keep it from printing its complaints,
  // which are fetched below for the exception instead, and from loading anything over the network.
  Document document(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
  if (document) return document;
  const xmlError* error = xmlGetLastError();
  if (!error) throw std::runtime_error("malformed SVG");
  // libxml2 ends its messages with a newline, so the text is cut at the first one.
  const std::string_view message = error->message;
  throw std::runtime_error(
      fmt::format("malformed SVG at line {}: {}", error->line, message.substr(0, message.find('\n'))));
}

std::string serialise(xmlNode* node) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
  return std::string(view(xmlBufferContent(buffer.get())));
}

std::string idOf(const xmlNode* element) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    if (view(attribute->name) == "id") return std::string(valueOf(*attribute));
  }
  return {};
}

// "url(#a) url(#b)" yields "a" and "b": the text shrinks past each opening, so the search moves
// on.
void collectUrls(std::string_view text, Library::Links& links) {
  constexpr std::string_view opening = "url(#";
  for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening)) {
    text.remove_prefix(at + opening.size());
    links.wanted.emplace(text.substr(0, text.find(')')));
  }
}

void collectLinks(xmlNode* element, Library::Links& links) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    const std::string_view value = valueOf(*attribute);
    if (view(attribute->name) == "id") links.declared.emplace(value);
    // libxml2 keeps a declared prefix apart from the name, so `xlink:href` matches as well as
    // `href`. A target without "#" lies outside the document and is passed over.
    if (view(attribute->name) == "href" && value.starts_with('#')) links.wanted.emplace(value.substr(1));
    collectUrls(value, links);
  }
  // The rules of a `<style>` are its text, not its attributes, so the element is written out to be
  // searched.
  if (view(element->name) == "style") collectUrls(serialise(element), links);
  for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
    collectLinks(child, links);
  }
}

}  // namespace

Library::Library(const fs::path& folder) {
  for (const fs::path& file : filesUnder(folder, ".svg")) blaming(file, [&] { add(file); });
}

void Library::add(const fs::path& file) {
  const Document document = parse(readFile(file));
  for (xmlNode* defs = xmlFirstElementChild(xmlDocGetRootElement(document.get())); defs;
       defs = xmlNextElementSibling(defs)) {
    if (view(defs->name) != "defs") continue;
    for (xmlNode* element = xmlFirstElementChild(defs); element; element = xmlNextElementSibling(element)) {
      const std::string id = idOf(element);
      if (id.empty()) throw FileError(file, fmt::format("the definition at line {} has no id", element->line));
      // Stored as text because the nodes are freed with `document` when this method returns.
      Definition definition{.file = file, .xml = serialise(element)};
      collectLinks(element, definition.links);
      // On a duplicate, emplace keeps the earlier definition and `first` points to it, which lets
      // the error name both files.
      const auto [first, isNew] = definitions.emplace(id, std::move(definition));
      if (!isNew)
        throw FileError(file, fmt::format("duplicate id \"{}\", also in {}", id, first->second.file.string()));
    }
  }
}

std::string Library::complete(const std::string& svg) const {
  Links links;
  collectLinks(xmlDocGetRootElement(parse(svg).get()), links);

  std::string borrowed;
  std::vector<std::string> pending(links.wanted.begin(), links.wanted.end());
  // If the picture wants "a", and "a" refers to "b", then "a" is copied and "b" becomes pending. A
  // copied definition counts as declared, its own id included, so nothing is copied twice and a
  // circle of references ends.
  while (!pending.empty()) {
    const auto found = definitions.find(pending.back());
    pending.pop_back();
    if (found == definitions.end() || links.declared.contains(found->first)) continue;
    const Links& more = found->second.links;
    borrowed += found->second.xml;
    links.declared.insert(more.declared.begin(), more.declared.end());
    links.wanted.insert(more.wanted.begin(), more.wanted.end());
    pending.insert(pending.end(), more.wanted.begin(), more.wanted.end());
  }
  // Checked after the loop, since an id nested inside a definition is found only once that
  // definition has been borrowed for another reason.
  for (const std::string& id : links.wanted) {
    if (!links.declared.contains(id)) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
  }

  // A root written as `<svg/>` has no closing tag and no content, so it is returned as it came.
  const auto end = svg.rfind("</svg");
  if (end == std::string::npos) return svg;
  // The stored text lacks namespace declarations made on its old root, so the new `<defs>`
  // declares the xlink prefix for it.
  return fmt::format(R"({}<defs xmlns:xlink="http://www.w3.org/1999/xlink">{}</defs></svg>)", svg.substr(0, end),
                     borrowed);
}

}  // namespace zumbalo::bake

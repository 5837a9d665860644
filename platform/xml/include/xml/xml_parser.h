// The XML reader: a parsed document that answers queries by element path.
//
// A path names elements from the document down, separated by "/": "transcript/text" and
// "/qel/ver/v" both reach every element of the last name whose ancestors carry the names
// before it, in document order. An index counts those matches from 0. Entities are decoded
// once, when the document is parsed; document type declarations are not expanded.
//
// Every text and attribute pointer a document hands out stays valid until unLoadXML.
// A document is used by one thread at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class IXMLParser {
public:
    // The text content of the path's match number index (the text of every element below
    // it joined in document order); empty when there is no such match.
    virtual std::string getText(std::string path, int index) = 0;
    // How many elements the path reaches; 0 for a path that is not well formed.
    virtual int getCount(std::string path) = 0;
    // The attribute's text on match number index, or null when the match does not exist or
    // has no such attribute.
    virtual const char* getAttribute(std::string path, std::string name, int index) = 0;

protected:
    virtual ~IXMLParser() = default;
    friend void unLoadXML(IXMLParser* parser);
};

// Documents larger than this are refused unread: nothing the program reads comes near it.
constexpr size_t kMaxXMLDocumentSize = 64 * 1024 * 1024;

// Parses a copy of the bytes (any encoding with a byte order mark or declaration, UTF-8
// otherwise); null when they are not a well-formed document with a root element.
IXMLParser* loadXMLFromBuffer(const char* data, unsigned long size);
// Reads and parses the file; null when it cannot be read or parsed.
IXMLParser* loadXMLFromFile(const char* path);
// Frees a document; null is allowed.
void unLoadXML(IXMLParser* parser);

struct XMLParserUnloader {
    void operator()(IXMLParser* parser) const { unLoadXML(parser); }
};
// Owns a document for one scope.
using XMLParserPtr = std::unique_ptr<IXMLParser, XMLParserUnloader>;

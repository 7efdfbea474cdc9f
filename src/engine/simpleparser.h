// The parser base the text store colours its lines with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fonttypes.h"
#include "engine/linecolors.h"
#include "engine/linetext.h"

namespace quorel {

// A place between two tokens of a line where colouring can stop and later go on: the position and
// the scanner's whole state there, in words only the parser that made it reads.
struct TParsePoint {
  int32_t Pos = 0;
  uint32_t Words[6] = {};
  bool operator==(const TParsePoint&) const = default;
};

class TSimpleParser {
 public:
  using TNotify = std::function<void(TSimpleParser&)>;

  TSimpleParser() = default;
  // Tells every client that the parser is going away.
  virtual ~TSimpleParser();
  TSimpleParser(const TSimpleParser&) = delete;
  TSimpleParser& operator=(const TSimpleParser&) = delete;

  // Remembers the index of the line about to be parsed.
  virtual void SetLinePos(int line) { linePos_ = line; }
  // The font a style is drawn with; the base has none.
  virtual const TFont* GetFont(int fontId) const;
  // Background colour of a style; the base has none.
  virtual bool GetBackColor(int fontId, TColor& color) const;
  // Colours `text` starting in `state`, writing one style byte per character into `colors`, and
  // returns the state at the line's end. The character after the text must be a readable zero
  // (as after a std::string's or a line's text): the scanner looks one character ahead.
  virtual uint32_t ParseLine(std::string_view text, uint32_t state, TLineColors& colors) = 0;
  // Whether this parser can colour a line piece by piece (see ParsePiece); the base cannot.
  virtual bool ParsesInPieces() const { return false; }
  // The point at the start of a line that begins in `state`.
  virtual TParsePoint LineStart(uint32_t state);
  // Colours `text` from point `from` (LineStart's, or one an earlier call returned for the same
  // text up to that point) to the first token boundary at or past `until`, or to the end; returns
  // the point where it stopped. Pieces run one after another colour exactly as ParseLine does.
  virtual TParsePoint ParsePiece(std::string_view text, const TParsePoint& from, int until,
                                 TLineColors& colors);
  // The line's end state, from the point at its end.
  virtual uint32_t EndStateOf(const TParsePoint& end) const { return end.Words[0]; }
  // Whether colour strings are document content that travels with edits.
  virtual bool HasAttributes() const { return false; }
  // Makes `colors` as long as `text`, all plain.
  virtual void InitColors(int line, std::string_view text, TLineColors& colors);

  int LinePos() const { return linePos_; }

  // Clients are told when everything must be re-coloured and when the parser is destroyed.
  void AddClient(const void* client, TNotify changed, TNotify destroyed);
  void RemoveClient(const void* client);
  // Everything must be re-coloured (the scheme changed).
  void NotifyClients();

 private:
  struct TClient {
    const void* Client;
    TNotify Changed;
    TNotify Destroyed;
  };
  std::vector<TClient> clients_;
  int linePos_ = 0;
};

}  // namespace quorel

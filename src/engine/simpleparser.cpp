// The parser base.
#include "engine/simpleparser.h"

#include <algorithm>

namespace quorel {

TSimpleParser::~TSimpleParser() {
  // Clients are moved out before the callbacks run, so a Destroyed handler that removes clients
  // does not change the list being walked.
  auto clients = std::move(clients_);
  clients_.clear();
  for (auto& c : clients)
    if (c.Destroyed) c.Destroyed(*this);
}

const TFont* TSimpleParser::GetFont(int) const { return nullptr; }

bool TSimpleParser::GetBackColor(int, TColor&) const { return false; }

void TSimpleParser::InitColors(int, std::string_view text, TLineColors& colors) {
  colors.assign(text.size(), '\0');
}

// Without pieces a line is coloured whole: the point carries only the line state.
TParsePoint TSimpleParser::LineStart(uint32_t state) {
  TParsePoint point;
  point.Words[0] = state;
  return point;
}

// Takes the whole line as one piece, ignoring until: the end point sits at the text's length with
// ParseLine's end state.
TParsePoint TSimpleParser::ParsePiece(std::string_view text, const TParsePoint& from, int,
                                      TLineColors& colors) {
  TParsePoint end;
  end.Pos = static_cast<int32_t>(text.size());
  end.Words[0] = ParseLine(text, from.Words[0], colors);
  return end;
}

void TSimpleParser::AddClient(const void* client, TNotify changed, TNotify destroyed) {
  // Adding a client again replaces its earlier entry.
  RemoveClient(client);
  clients_.push_back({client, std::move(changed), std::move(destroyed)});
}

void TSimpleParser::RemoveClient(const void* client) {
  std::erase_if(clients_, [client](const TClient& c) { return c.Client == client; });
}

void TSimpleParser::NotifyClients() {
  // A copy is walked, so handlers may add or remove clients.
  auto snapshot = clients_;
  for (auto& c : snapshot)
    if (c.Changed) c.Changed(*this);
}

}  // namespace quorel

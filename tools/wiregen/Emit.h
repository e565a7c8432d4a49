#pragma once

#include "Code.h"
#include "Protocol.h"

/// The pieces of C++ that one message or record turns into.
namespace jade::wiregen {

void emitStruct(Code& code, const Layout& layout);

/// A message's reader, which fills a new struct; the records that the message writes out get a readNew.
std::string readerSignature(const Layout& layout);
void emitReader(Code& code, const Layout& layout);
/// A named record's readNew, which is in line wherever it is used.
void emitRecordReader(Code& code, const Layout& record);

std::string writerSignature(const Layout& layout);
void emitWriter(Code& code, const Layout& layout);

/// The function of Msg that sends a request.
std::string encoderSignature(const Layout& request);
void emitEncoder(Code& code, const Layout& request);

/// Describes fields in an array of the given name. Answers what a span of them is initialised with.
std::string emitDescription(Code& code, const std::string& name, const std::vector<Field>& fields);

} // namespace jade::wiregen

/*
 * Turns a parsed protocol into generated C++ files, held in memory as Code objects for the caller
 * to write out. The three public functions serve one library each: they lay down declarations,
 * routes and tables themselves, and leave structs, readers, writers and encoders to the emit
 * functions. The order of the protocol's lists carries through to the output and matters there, as
 * records come after those they hold and a message stands at the index of its id. Nothing here
 * checks that order, so the protocol must come from the parser.
 */
#include "Files.h"

#include "Emit.h"

namespace jade::wiregen {
namespace {

using Layouts = std::vector<Layout>;

/// The readers and writers are dealt out over this many files, which build side by side.
constexpr std::size_t shares = 3;

// Takes every third layout, starting at the share's own number. Of seven layouts, share 0 gets 0,
// 3 and 6, share 1 gets 1 and 4, and share 2 gets 2 and 5. A caller must go through all the
// shares, or some functions are declared but not defined.
void emitShare(Code& code, const Layouts& layouts, std::size_t share, void (*emit)(Code&, const Layout&)) {
    for (std::size_t i = share; i < layouts.size(); i += shares) emit(code, layouts[i]);
}

// The signature comes without a semicolon, so the same text can head a definition.
void declare(Code& code, const Layouts& layouts, std::string (*signature)(const Layout&)) {
    for (const Layout& layout : layouts) code.line("{};", signature(layout));
}

// Takes the records without a scope, which live in jade itself; serverHeader takes the others. The
// two conditions must stay opposites, so that a record is defined in one header and not in both.
Code recordsHeader(const Protocol& protocol) {
    Code code("wire/Records.h", "jade", {"<cstdint>", "<string>", "<vector>"});
    for (const Layout& record : protocol.records)
        if (record.scope.empty()) emitStruct(code, record);
    return code;
}

Code serverHeader(const Protocol& protocol) {
    Code code("wire/ServerMessages.h", "jade::server",
              {"wire/MessageDirection.h", "wire/RawBlocks.h", "wire/Records.h"});
    // The scoped records go before the messages, since a message may have them as fields.
    for (const Layout& record : protocol.records)
        if (!record.scope.empty()) emitStruct(code, record);
    for (const Layout& message : protocol.server) emitStruct(code, message);
    return code;
}

// Requests get no forward declaration. A message has the scope "server", so the second loop's
// condition filters just the records and lets all the messages through.
Code forwardHeader(const Protocol& protocol) {
    Code code("wire/Forward.h", "jade", {});
    for (const Layout& record : protocol.records)
        if (record.scope.empty()) code.line("struct {};", record.name);
    code.blank();
    code.open("namespace server");
    for (const Layouts* layouts : {&protocol.records, &protocol.server})
        for (const Layout& layout : *layouts)
            if (!layout.scope.empty()) code.line("struct {};", layout.name);
    code.close();
    return code;
}

// Writes one table for each direction, with a row for each message in the order of ids.
Code descriptions(const Protocol& protocol) {
    Code code("peer/Descriptions.cpp", "jade::wire", {"peer/Recode.h", "peer/Schema.h"});
    for (const Layouts* messages : {&protocol.server, &protocol.requests}) {
        const bool fromServer = messages == &protocol.server;
        // The rows wait here because emitDescription writes arrays into the same file. Those
        // arrays must stand complete before the table that refers to them is opened.
        std::vector<std::string> rows;
        for (const Layout& message : *messages) {
            // The scope in the array's name keeps a server message and a request of the same name
            // apart, as server_Foo and request_Foo.
            const std::string fields =
                emitDescription(code, message.scope + "_" + message.name, message.fields);
            rows.push_back(fmt::format("{{MessageDirection::{}, {}, \"{}\", {}, recode<{}>}},",
                                       fromServer ? "Server" : "Request", message.id, message.name, fields,
                                       message.qualifiedName()));
        }
        code.open("constexpr MessageInfo {}[] =", fromServer ? "serverMessages" : "requests");
        for (const std::string& row : rows) code.line("{}", row);
        code.close(";");
    }
    code.open("std::span<const MessageInfo> messagesOf(MessageDirection direction)");
    code.line("if (direction == MessageDirection::Server) return serverMessages;");
    code.line("return requests;");
    code.close();
    return code;
}

} // namespace

// Request encoders share the one Msg.cpp, while the readers of server messages are spread over
// numbered files.
std::vector<Code> clientFiles(const Protocol& protocol) {
    Code msgHeader("wire/Msg.h", "jade::Msg", {"wire/Arguments.h"});
    declare(msgHeader, protocol.requests, encoderSignature);
    Code msg("wire/Msg.cpp", "jade::Msg", {"wire/Msg.h", "wire/Sender.h"});
    for (const Layout& request : protocol.requests) emitEncoder(msg, request);

    Code readers("wire/ServerReaders.h", "jade::wire", {"wire/BitReader.h", "wire/ServerMessages.h"});
    readers.line(
        "// Each fills a new struct. A message's reader starts after the id, and must reach the end.");
    declare(readers, protocol.server, readerSignature);
    // For the readers of messages only, which take each record in line.
    Code records("wire/RecordReaders.h", "jade::wire", {"wire/Reading.h", "wire/ServerMessages.h"});
    for (const Layout& record : protocol.records) emitRecordReader(records, record);

    std::vector files{forwardHeader(protocol),
                      recordsHeader(protocol),
                      serverHeader(protocol),
                      msgHeader,
                      msg,
                      readers,
                      records};
    // The file names follow from the number of shares, ServerReaders0.cpp to ServerReaders2.cpp,
    // so changing that number also changes the lists that the build keeps.
    for (std::size_t share = 0; share < shares; ++share) {
        Code code(fmt::format("wire/ServerReaders{}.cpp", share), "jade::wire",
                  {"wire/RecordReaders.h", "wire/ServerReaders.h"});
        emitShare(code, protocol.server, share, emitReader);
        files.push_back(code);
    }
    return files;
}

// Both files walk the same list, so a route has its declaration. The handler itself is written by
// hand elsewhere: a new server message in the schema asks for a new function of that name.
std::vector<Code> handlerFiles(const Protocol& protocol) {
    Code declarations("handlers/Declarations.h", "jade::Handle", {"wire/ServerMessages.h"});
    for (const Layout& message : protocol.server)
        declarations.line("void {0}(const server::{0}& message);", message.name);

    Code routes("handlers/Routes.h", "jade::Handle", {"handlers/Declarations.h", "wire/Receiver.h"});
    routes.open("inline constexpr wire::Route id2recv[] =");
    // A message Foo becomes {"Foo", wire::deliver<server::Foo, Foo>}, where the second Foo is the
    // handler of that name. The position in the array equals the message's id, because the parser
    // leaves no gaps in the list.
    for (const Layout& message : protocol.server)
        routes.line("{{\"{0}\", wire::deliver<server::{0}, {0}>}},", message.name);
    routes.close(";");
    return {declarations, routes};
}

// Complements clientFiles: requests get structs and readers here, and records, server messages and
// requests all get writers. The readers of server messages are not emitted again but come in
// through wire/ServerReaders.h.
std::vector<Code> peerFiles(const Protocol& protocol) {
    Code requests("peer/Requests.h", "jade::request",
                  {"wire/MessageDirection.h", "<cstdint>", "<string>", "<vector>"});
    for (const Layout& request : protocol.requests) emitStruct(requests, request);

    Code codec("peer/Codec.h", "jade::wire", {"peer/Requests.h", "wire/BitWriter.h", "wire/ServerReaders.h"});
    codec.line("// A message's writer starts with the id; its reader starts after it.");
    for (const Layouts* layouts : {&protocol.records, &protocol.server, &protocol.requests})
        declare(codec, *layouts, writerSignature);
    declare(codec, protocol.requests, readerSignature);

    std::vector files{requests, codec, descriptions(protocol)};
    for (std::size_t share = 0; share < shares; ++share) {
        Code code(fmt::format("peer/Codec{}.cpp", share), "jade::wire",
                  {"peer/Codec.h", "wire/RecordReaders.h"});
        // The lists are dealt out one by one, each starting afresh at the share's number, so
        // Codec0.cpp holds the first record, the first server message and the first request.
        for (const Layouts* layouts : {&protocol.records, &protocol.server, &protocol.requests})
            emitShare(code, *layouts, share, emitWriter);
        emitShare(code, protocol.requests, share, emitReader);
        files.push_back(code);
    }
    return files;
}

} // namespace jade::wiregen

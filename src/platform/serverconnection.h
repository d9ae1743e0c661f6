#pragma once
// Whether a server takes a connection, asked straight through a socket (never through a
// proxy) and within a short wait: the start's first look at its web service, made before
// the network library is loaded, so that a server that plainly refuses (nothing listens on
// its port, no route to it, or its name does not exist) costs the start neither the library
// nor its threads. Any other outcome (a connection taken, a name server or a server slow to
// answer) says nothing, and the request goes the ordinary way.
//
// Safe on any thread: it uses no Qt object.

#include <QByteArray>

namespace havrion {

enum class ServerConnection {
    Refused,  // every address of the name refused or could not be reached, or the name does not exist
    Taken,    // an address took the connection (closed again at once)
    Unknown,  // no verdict within the wait, or the lookup failed for another reason
};

// Tries host (a name or a numeric address) on port, waiting at most waitMs in all for the
// name lookup and the connections.
ServerConnection TryServerConnection(const QByteArray &host, int port, int waitMs);

}  // namespace havrion

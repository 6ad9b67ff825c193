#ifndef THREADDATABASE_H
#define THREADDATABASE_H

// The thread database as JSON text: one list per thread type ("inch", "dp", "mod", "mm")
// and the feed list ("feed"), each entry a pitch or feed text with its lever code.
// It lives in a translation unit of its own so that a test program can link a damaged
// copy in its place and see how the backend copes.
extern const char threadDatabaseJson[];

#endif // THREADDATABASE_H

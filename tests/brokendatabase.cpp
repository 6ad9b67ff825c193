// A thread database cut short in the middle of its first list.
#include "threaddatabase.h"

const char threadDatabaseJson[] = R"json(
{
  "inch": [
    {
      "value": "80",
      "levers": "AZE 5HK"
    },
)json";

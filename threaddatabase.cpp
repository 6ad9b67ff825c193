// The gearbox lever settings of the lathe for every pitch it can cut and every feed it
// offers. Kept as JSON text, one entry per line group, so that it reads like the lever
// chart it was taken from.

#include "threaddatabase.h"

// Five top-level keys, "inch", "dp", "mod", "mm" and "feed", each hold an array of objects with
// the string fields "value" and "levers". Values stay strings because they keep the chart's own
// notation: fractions such as "4 1/2" in inch and dp, and decimal commas such as "1,25" in mod, mm
// and feed. Neither form reads as a JSON number. A value is only meaningful together with its key:
// "4 1/2" gives "BZE 4HL" under inch but "BZE 4HM" under dp. One lever string can also serve
// several keys, as "AZC 4HK" does for mod "0,25", mm "0,5" and feed "0,040".
const char threadDatabaseJson[] = R"json(
{
  "inch": [
    {
      "value": "80",
      "levers": "AZE 5HK"
    },
    {
      "value": "72",
      "levers": "AZE 4HK"
    },
    {
      "value": "64",
      "levers": "AZE 4GK"
    },
    {
      "value": "56",
      "levers": "AZE 3HK"
    },
    {
      "value": "52",
      "levers": "AZE 3GK"
    },
    {
      "value": "48",
      "levers": "AZE 2HK"
    },
    {
      "value": "44",
      "levers": "AZE 2GK"
    },
    {
      "value": "40",
      "levers": "AZE 5HL"
    },
    {
      "value": "36",
      "levers": "AZE 4HL"
    },
    {
      "value": "32",
      "levers": "AZE 4GL"
    },
    {
      "value": "28",
      "levers": "AZE 3HL"
    },
    {
      "value": "26",
      "levers": "AZE 3GL"
    },
    {
      "value": "24",
      "levers": "AZE 2HL"
    },
    {
      "value": "22",
      "levers": "AZE 2GL"
    },
    {
      "value": "20",
      "levers": "AZE 5HM"
    },
    {
      "value": "19",
      "levers": "AZE 5GM"
    },
    {
      "value": "18",
      "levers": "AZE 4HM"
    },
    {
      "value": "16",
      "levers": "AZE 4GM"
    },
    {
      "value": "14",
      "levers": "AZE 3HM"
    },
    {
      "value": "13",
      "levers": "AZE 3GM"
    },
    {
      "value": "12",
      "levers": "AZE 2HM"
    },
    {
      "value": "11",
      "levers": "AZE 2GM"
    },
    {
      "value": "10",
      "levers": "BZE 5HK"
    },
    {
      "value": "9",
      "levers": "BZE 4HK"
    },
    {
      "value": "8",
      "levers": "BZE 4GK"
    },
    {
      "value": "7",
      "levers": "BZE 3HK"
    },
    {
      "value": "6",
      "levers": "BZE 2HK"
    },
    {
      "value": "5",
      "levers": "BZE 5HL"
    },
    {
      "value": "4 1/2",
      "levers": "BZE 4HL"
    },
    {
      "value": "4",
      "levers": "BZE 4GL"
    },
    {
      "value": "3 1/2",
      "levers": "BZE 3HL"
    },
    {
      "value": "3",
      "levers": "BZE 2HL"
    },
    {
      "value": "2 3/4",
      "levers": "BZE 2GL"
    },
    {
      "value": "2 1/2",
      "levers": "BZE 5HM"
    },
    {
      "value": "2 1/4",
      "levers": "BZE 4HM"
    },
    {
      "value": "2",
      "levers": "BZE 4GM"
    },
    {
      "value": "1 3/4",
      "levers": "BZE 3HM"
    },
    {
      "value": "1 1/2",
      "levers": "BZE 2HM"
    }
  ],
  "dp": [
    {
      "value": "160",
      "levers": "AZE 5HK"
    },
    {
      "value": "80",
      "levers": "AZE 5HL"
    },
    {
      "value": "72",
      "levers": "AZE 4HL"
    },
    {
      "value": "64",
      "levers": "AZE 4GL"
    },
    {
      "value": "56",
      "levers": "AZE 3HL"
    },
    {
      "value": "52",
      "levers": "AZE 3GL"
    },
    {
      "value": "48",
      "levers": "AZE 2HL"
    },
    {
      "value": "44",
      "levers": "AZE 2GK"
    },
    {
      "value": "40",
      "levers": "AZE 5HM"
    },
    {
      "value": "36",
      "levers": "AZE 4HM"
    },
    {
      "value": "32",
      "levers": "AZE 4GM"
    },
    {
      "value": "28",
      "levers": "AZE 3HM"
    },
    {
      "value": "26",
      "levers": "AZE 3GM"
    },
    {
      "value": "24",
      "levers": "AZE 2HM"
    },
    {
      "value": "22",
      "levers": "AZE 2GM"
    },
    {
      "value": "20",
      "levers": "BZE 5HK"
    },
    {
      "value": "18",
      "levers": "BZE 4HK"
    },
    {
      "value": "16",
      "levers": "BZE 4GK"
    },
    {
      "value": "14",
      "levers": "BZE 3HK"
    },
    {
      "value": "12",
      "levers": "BZE 2HK"
    },
    {
      "value": "11",
      "levers": "BZE 2GK"
    },
    {
      "value": "10",
      "levers": "BZE 5HL"
    },
    {
      "value": "9",
      "levers": "BZE 4HL"
    },
    {
      "value": "8",
      "levers": "BZE 4GL"
    },
    {
      "value": "7",
      "levers": "BZE 3HL"
    },
    {
      "value": "6",
      "levers": "BZE 2HL"
    },
    {
      "value": "5 1/2",
      "levers": "BZE 2GL"
    },
    {
      "value": "5",
      "levers": "BZE 5HM"
    },
    {
      "value": "4 1/2",
      "levers": "BZE 4HM"
    },
    {
      "value": "4",
      "levers": "BZE 4GM"
    },
    {
      "value": "3 1/2",
      "levers": "BZE 3HM"
    },
    {
      "value": "3",
      "levers": "BZE 2HM"
    },
    {
      "value": "2 3/4",
      "levers": "BZE 2GM"
    }
  ],
  "mod": [
    {
      "value": "0,1",
      "levers": "AZD 4HK"
    },
    {
      "value": "0,18",
      "levers": "AZD 5HL"
    },
    {
      "value": "0,2",
      "levers": "AZD 4HL"
    },
    {
      "value": "0,25",
      "levers": "AZC 4HK"
    },
    {
      "value": "0,3",
      "levers": "AZD 2HL"
    },
    {
      "value": "0,35",
      "levers": "AZD 1HL"
    },
    {
      "value": "0,4",
      "levers": "AZD 4HM"
    },
    {
      "value": "0,45",
      "levers": "AZD 4GM"
    },
    {
      "value": "0,5",
      "levers": "AZC 4HL"
    },
    {
      "value": "0,6",
      "levers": "AZD 2HM"
    },
    {
      "value": "0,7",
      "levers": "AZD 1HM"
    },
    {
      "value": "0,75",
      "levers": "AZC 2HL"
    },
    {
      "value": "0,8",
      "levers": "BZD 4HK"
    },
    {
      "value": "0,9",
      "levers": "BZD 4GK"
    },
    {
      "value": "1",
      "levers": "AZC 4HM"
    },
    {
      "value": "1,125",
      "levers": "AZC 4GM"
    },
    {
      "value": "1,25",
      "levers": "BZD 1GK"
    },
    {
      "value": "1,5",
      "levers": "AZC 2HM"
    },
    {
      "value": "1,6",
      "levers": "BZD 4HL"
    },
    {
      "value": "1,75",
      "levers": "AZC 1HM"
    },
    {
      "value": "2",
      "levers": "BZC 4HK"
    },
    {
      "value": "2,25",
      "levers": "BZC 4GK"
    },
    {
      "value": "2,5",
      "levers": "BZD 1GL"
    },
    {
      "value": "3",
      "levers": "BZC 2HK"
    },
    {
      "value": "3,5",
      "levers": "BZC 1HK"
    },
    {
      "value": "4",
      "levers": "BZC 4HL"
    },
    {
      "value": "4,5",
      "levers": "BZC 4GL"
    },
    {
      "value": "5",
      "levers": "BZD 1GM"
    },
    {
      "value": "6",
      "levers": "BZC 2HL"
    },
    {
      "value": "7",
      "levers": "BZC 1HL"
    },
    {
      "value": "8",
      "levers": "BZC 4HM"
    },
    {
      "value": "9",
      "levers": "BZC 4GM"
    }
  ],
  "mm": [
    {
      "value": "0,2",
      "levers": "AZD 4HK"
    },
    {
      "value": "0,3",
      "levers": "AZD 2HK"
    },
    {
      "value": "0,35",
      "levers": "AZD 1HK"
    },
    {
      "value": "0,4",
      "levers": "AZD 4HL"
    },
    {
      "value": "0,45",
      "levers": "AZC 5HK"
    },
    {
      "value": "0,5",
      "levers": "AZC 4HK"
    },
    {
      "value": "0,6",
      "levers": "AZD 2HL"
    },
    {
      "value": "0,7",
      "levers": "AZD 1HL"
    },
    {
      "value": "0,75",
      "levers": "AZC 2HK"
    },
    {
      "value": "0,8",
      "levers": "AZD 4HM"
    },
    {
      "value": "1",
      "levers": "AZC 4HL"
    },
    {
      "value": "1,25",
      "levers": "AZD 1GM"
    },
    {
      "value": "1,5",
      "levers": "AZC 2HL"
    },
    {
      "value": "1,75",
      "levers": "AZC 1HL"
    },
    {
      "value": "2",
      "levers": "AZC 4HM"
    },
    {
      "value": "2,5",
      "levers": "BZD 1GK"
    },
    {
      "value": "3",
      "levers": "AZC 2HM"
    },
    {
      "value": "3,5",
      "levers": "AZC 1HM"
    },
    {
      "value": "4",
      "levers": "BZC 4HK"
    },
    {
      "value": "4,5",
      "levers": "BZC 4GK"
    },
    {
      "value": "5",
      "levers": "BZD 1GL"
    },
    {
      "value": "6",
      "levers": "BZC 2HK"
    },
    {
      "value": "7",
      "levers": "BZC 1HK"
    },
    {
      "value": "8",
      "levers": "BZC 4HL"
    },
    {
      "value": "9",
      "levers": "BZC 4GL"
    },
    {
      "value": "10",
      "levers": "BZD 1GM"
    },
    {
      "value": "12",
      "levers": "BZC 2HL"
    },
    {
      "value": "14",
      "levers": "BZC 1HL"
    },
    {
      "value": "16",
      "levers": "BZC 4HM"
    },
    {
      "value": "18",
      "levers": "BZC 4GM"
    },
    {
      "value": "24",
      "levers": "BZC 2HM"
    },
    {
      "value": "28",
      "levers": "BZC 1HM"
    }
  ],
  "feed": [
    { "value": "0,020", "levers": "AZD 3HK" },
    { "value": "0,025", "levers": "AZD 1GK" },
    { "value": "0,032", "levers": "AZD 5GL" },
    { "value": "0,036", "levers": "AZC 5HK" },
    { "value": "0,040", "levers": "AZC 4HK" },
    { "value": "0,045", "levers": "AZC 4GK" },
    { "value": "0,050", "levers": "AZC 3HK" },
    { "value": "0,063", "levers": "AZC 2HK" },
    { "value": "0,080", "levers": "AZC 4HL" },
    { "value": "0,100", "levers": "AZC 3HL" },
    { "value": "0,125", "levers": "AZC 2HL" },
    { "value": "0,160", "levers": "AZC 4HM" },
    { "value": "0,200", "levers": "AZC 3HM" },
    { "value": "0,250", "levers": "AZC 2HM" },
    { "value": "0,315", "levers": "BZC 5GK" },
    { "value": "0,400", "levers": "BZC 3HK" },
    { "value": "0,500", "levers": "BZC 2HK" },
    { "value": "0,630", "levers": "BZC 5GL" },
    { "value": "0,800", "levers": "BZC 3HL" }
  ]
})json";

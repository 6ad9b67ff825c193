<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Backend</name>
    <message>
        <source>&gt; 0.3 mm (Avoid work-hardening!)</source>
        <translation>&gt; 0.3 mm (Avoid work-hardening!)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Aluminum</source>
        <translation>Aluminum</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Brass</translation>
    </message>
    <message>
        <source>Carbide</source>
        <translation>Carbide</translation>
    </message>
    <message>
        <source>Cast Iron</source>
        <translation>Cast Iron</translation>
    </message>
    <message>
        <source>Change Gears:</source>
        <translation>Change Gears:</translation>
    </message>
    <message>
        <source>Cobalt (Co)</source>
        <translation>Cobalt (Co)</translation>
    </message>
    <message>
        <source>Cutting Speed Vc (m/min):</source>
        <translation>Cutting Speed Vc (m/min):</translation>
    </message>
    <message>
        <source>Depth of Cut Recommendations (Ap)</source>
        <translation>Depth of Cut Recommendations (Ap)</translation>
    </message>
    <message>
        <source>Diameter (mm):</source>
        <translation>Diameter (mm):</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Disclaimer</translation>
    </message>
    <message>
        <source>Drill Diameter (mm):</source>
        <translation>Drill Diameter (mm):</translation>
    </message>
    <message>
        <source>Drill Type:</source>
        <translation>Drill Type:</translation>
    </message>
    <message>
        <source>Drilling</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Feed (mm/rev):</source>
        <translation>Feed (mm/rev):</translation>
    </message>
    <message>
        <source>Feed Levers:</source>
        <translation>Feed Levers:</translation>
    </message>
    <message>
        <source>Feed Rate (mm/min):</source>
        <translation>Feed Rate (mm/min):</translation>
    </message>
    <message>
        <source>Finishing Pass:</source>
        <translation>Finishing Pass:</translation>
    </message>
    <message>
        <source>HSS</source>
        <translation>HSS</translation>
    </message>
    <message>
        <source>Lever Settings:</source>
        <translation>Lever Settings:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation>Mild Steel</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Pitch Value</source>
        <translation>Pitch Value</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Roughing Pass:</source>
        <translation>Roughing Pass:</translation>
    </message>
    <message>
        <source>Speeds &amp; Feeds</source>
        <translation>Speeds &amp; Feeds</translation>
    </message>
    <message>
        <source>Speeds &amp; Feeds Calculator</source>
        <translation>Speeds &amp; Feeds Calculator</translation>
    </message>
    <message>
        <source>Spindle Speed (RPM):</source>
        <translation>Spindle Speed (RPM):</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Stainless Steel</translation>
    </message>
    <message>
        <source>Tailstock Drilling Speeds</source>
        <translation>Tailstock Drilling Speeds</translation>
    </message>
    <message>
        <source>This software is provided &apos;as is&apos; without warranty of any kind.
The author is not responsible for any damage, machine crashes, or incorrect results.
The operator is solely responsible for verifying all calculations and using safe machining practices.</source>
        <translation>This software is provided &apos;as is&apos; without warranty of any kind.
The author is not responsible for any damage, machine crashes, or incorrect results.
The operator is solely responsible for verifying all calculations and using safe machining practices.</translation>
    </message>
    <message>
        <source>Thread Gears</source>
        <translation>Thread Gears</translation>
    </message>
    <message>
        <source>Thread Type</source>
        <translation>Thread Type</translation>
    </message>
    <message>
        <source>Tooling:</source>
        <translation>Tooling:</translation>
    </message>
    <message>
        <source>Haskord Pelvaro Thread Settings</source>
        <translation>Haskord Pelvaro Thread Settings</translation>
    </message>
    <message>
        <source>Haskord Thread Settings &amp; Speeds</source>
        <translation>Haskord Thread Settings &amp; Speeds</translation>
    </message>
</context>
</TS>

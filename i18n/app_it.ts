<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Backend</name>
    <message>
        <source>&gt; 0.3 mm (Avoid work-hardening!)</source>
        <translation>&gt; 0.3 mm (Evitare l&apos;incrudimento!)</translation>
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
        <translation>Alluminio</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Ottone</translation>
    </message>
    <message>
        <source>Carbide</source>
        <translation>Metallo duro</translation>
    </message>
    <message>
        <source>Cast Iron</source>
        <translation>Ghisa</translation>
    </message>
    <message>
        <source>Change Gears:</source>
        <translation>Ingranaggi:</translation>
    </message>
    <message>
        <source>Cobalt (Co)</source>
        <translation>Cobalto (Co)</translation>
    </message>
    <message>
        <source>Cutting Speed Vc (m/min):</source>
        <translation>Velocità di taglio Vc:</translation>
    </message>
    <message>
        <source>Depth of Cut Recommendations (Ap)</source>
        <translation>Raccomandazioni di profondità (Ap)</translation>
    </message>
    <message>
        <source>Diameter (mm):</source>
        <translation>Diametro (mm):</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Dichiarazione di non responsabilità</translation>
    </message>
    <message>
        <source>Drill Diameter (mm):</source>
        <translation>Diametro punta (mm):</translation>
    </message>
    <message>
        <source>Drill Type:</source>
        <translation>Tipo di punta:</translation>
    </message>
    <message>
        <source>Drilling</source>
        <translation>Foratura</translation>
    </message>
    <message>
        <source>Feed (mm/rev):</source>
        <translation>Avanzamento (mm/giro):</translation>
    </message>
    <message>
        <source>Feed Levers:</source>
        <translation>Leve di avanzamento:</translation>
    </message>
    <message>
        <source>Feed Rate (mm/min):</source>
        <translation>Velocità di avanzamento (mm/min):</translation>
    </message>
    <message>
        <source>Finishing Pass:</source>
        <translation>Finitura:</translation>
    </message>
    <message>
        <source>HSS</source>
        <translation>HSS</translation>
    </message>
    <message>
        <source>Lever Settings:</source>
        <translation>Impostazione leve:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Materiale:</translation>
    </message>
    <message>
        <source>Mild Steel</source>
        <translation>Acciaio dolce</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Pitch Value</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Roughing Pass:</source>
        <translation>Sgrossatura:</translation>
    </message>
    <message>
        <source>Speeds &amp; Feeds</source>
        <translation>Velocità e Avanzamenti</translation>
    </message>
    <message>
        <source>Speeds &amp; Feeds Calculator</source>
        <translation>Calcolatore di Taglio</translation>
    </message>
    <message>
        <source>Spindle Speed (RPM):</source>
        <translation>Velocità mandrino (giri/min):</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acciaio Inossidabile</translation>
    </message>
    <message>
        <source>Tailstock Drilling Speeds</source>
        <translation>Velocità di foratura (Contropunta)</translation>
    </message>
    <message>
        <source>This software is provided &apos;as is&apos; without warranty of any kind.
The author is not responsible for any damage, machine crashes, or incorrect results.
The operator is solely responsible for verifying all calculations and using safe machining practices.</source>
        <translation>Questo software è fornito &quot;così com&apos;è&quot; senza garanzie di alcun tipo.
L&apos;autore non è responsabile per danni, arresti anomali della macchina o risultati errati.
L&apos;operatore è l&apos;unico responsabile della verifica di tutti i calcoli e dell&apos;utilizzo di pratiche di lavorazione sicure.</translation>
    </message>
    <message>
        <source>Thread Gears</source>
        <translation>Filettature</translation>
    </message>
    <message>
        <source>Thread Type</source>
        <translation>Tipo di filetto</translation>
    </message>
    <message>
        <source>Tooling:</source>
        <translation>Utensile:</translation>
    </message>
    <message>
        <source>Haskord Pelvaro Thread Settings</source>
        <translation>Impostazioni Filettatura Haskord Pelvaro</translation>
    </message>
    <message>
        <source>Haskord Thread Settings &amp; Speeds</source>
        <translation>Haskord Filettature &amp; Velocità</translation>
    </message>
</context>
</TS>

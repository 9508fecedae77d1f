<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RegistryTest</name>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>StaticContext</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
</TS>

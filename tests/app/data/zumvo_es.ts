<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="0">
        <source>1.0</source>
        <translation>1.0.7</translation>
    </message>
    <message id="157">
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message id="1054">
        <source>Document word count = %d</source>
        <translation>Palabras del documento = %d</translation>
    </message>
</context>
</TS>

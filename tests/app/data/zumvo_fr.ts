<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="0">
        <source>1.0</source>
        <translation>0.9</translation>
    </message>
    <message id="157">
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message id="1054">
        <source>Document word count = %d</source>
        <translation>Nombre de mots du document = %d</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Voz femenina</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>Voz masculina</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Voz %1, escuchar</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>Unas palabras sobre ti o tu trabajo</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
</TS>

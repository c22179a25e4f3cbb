<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>nash2x2::CheckPanel</name>
    <message numerus="yes">
        <source>Найдено %1 из %n множеств равновесий</source>
        <translation>
            <numerusform>Найдено %1 из %n множества равновесий</numerusform>
            <numerusform>Найдено %1 из %n множеств равновесий</numerusform>
            <numerusform>Найдено %1 из %n множеств равновесий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nash2x2::RangeMap</name>
    <message numerus="yes">
        <source>%n равновесий</source>
        <translation>
            <numerusform>%n равновесие</numerusform>
            <numerusform>%n равновесия</numerusform>
            <numerusform>%n равновесий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n отрезков</source>
        <translation>
            <numerusform>%n отрезок</numerusform>
            <numerusform>%n отрезка</numerusform>
            <numerusform>%n отрезков</numerusform>
        </translation>
    </message>
</context>
</TS>

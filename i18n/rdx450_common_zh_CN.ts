<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GuardedSave</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>它是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>它是 FIFO（命名管道），不是普通文件</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>它是指向不存在文件的符号链接</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the tool&apos;s own files are never written through one</source>
        <translation>它是符号链接，本工具自己的文件从不经符号链接写入</translation>
    </message>
</context>
</TS>
